#pragma once

#include "report/file_replacement.h"
#include "shared/file_identity.h"

#include <optional>
#include <string>

namespace gasline::batch {

// The file --output names: refused when it is the input itself (under whatever name, or
// through standard input), otherwise a replacement opened beside it. Returns the empty text,
// or why it cannot be written, in Russian, naming the file.
std::string openOutputFile(std::optional<FileReplacement>& file, const std::string& utf8Name,
                           const std::optional<FileIdentity>& input);

} // namespace gasline::batch
