#pragma once

#include "formula/functions.h"

#include <cstddef>

namespace gasline {

// What a name of the formula language stands for. Names are case-insensitive in the Latin
// letters only; every other name is unknown and so a syntax error where it is used.
enum class NameKind : std::uint8_t { Unknown, Pi, E, Div, Mod, Function };

struct NameMeaning {
    NameKind kind = NameKind::Unknown;
    FunctionId function = FunctionId::Cos; // when kind is Function
};

NameMeaning lookupName(const char* text, std::size_t length);

} // namespace gasline
