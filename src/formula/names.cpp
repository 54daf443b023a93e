#include "formula/names.h"

#include <array>
#include <string_view>

namespace gasline {
namespace {

struct NameEntry {
    std::string_view name;
    NameMeaning meaning;
};

constexpr NameEntry function(std::string_view name, FunctionId id) {
    return {name, {NameKind::Function, id}};
}

constexpr std::array kNames = {
    NameEntry{"pi", {NameKind::Pi}},        NameEntry{"e", {NameKind::E}},
    NameEntry{"div", {NameKind::Div}},      NameEntry{"mod", {NameKind::Mod}},
    function("cos", FunctionId::Cos),       function("sin", FunctionId::Sin),
    function("tg", FunctionId::Tg),         function("ctg", FunctionId::Ctg),
    function("arccos", FunctionId::Arccos), function("arcsin", FunctionId::Arcsin),
    function("arctg", FunctionId::Arctg),   function("arcctg", FunctionId::Arcctg),
    function("atan", FunctionId::Atan),     function("ch", FunctionId::Ch),
    function("sh", FunctionId::Sh),         function("th", FunctionId::Th),
    function("cth", FunctionId::Cth),       function("arcch", FunctionId::Arcch),
    function("arcsh", FunctionId::Arcsh),   function("arcth", FunctionId::Arcth),
    function("arccth", FunctionId::Arccth), function("log", FunctionId::Log),
    function("lg", FunctionId::Lg),         function("ln", FunctionId::Ln),
    function("exp", FunctionId::Exp),       function("sqr", FunctionId::Sqr),
    function("sqrt", FunctionId::Sqrt),     function("abs", FunctionId::Abs),
    function("sign", FunctionId::Sign),     function("round", FunctionId::Round),
    function("frac", FunctionId::Frac),     function("trunc", FunctionId::Trunc),
    function("min", FunctionId::Min),       function("max", FunctionId::Max),
};

constexpr std::size_t kLongestName = 6;

char foldLatin(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

NameMeaning lookupName(const char* text, std::size_t length) {
    if (length > kLongestName) {
        return {};
    }
    char folded[kLongestName];
    for (std::size_t i = 0; i < length; ++i) {
        folded[i] = foldLatin(text[i]);
    }
    const std::string_view name(folded, length);
    for (const NameEntry& entry : kNames) {
        if (entry.name == name) {
            return entry.meaning;
        }
    }
    return {};
}

} // namespace gasline
