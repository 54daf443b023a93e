#pragma once

#include <string_view>

namespace gasline {

// The names under which the note's HTML asks for its pictures and its PDF is given them.
inline constexpr std::string_view kSchemePicture = "gasline:scheme";
inline constexpr std::string_view kProfilePicture = "gasline:profile";

} // namespace gasline
