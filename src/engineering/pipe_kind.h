#pragma once

namespace gasline {

// What a pipe is made of: the identity by which a section, a catalogue material and the check
// name a row of pipeMaterials() (pipe_materials.h).
enum class PipeKind { Steel, Polyethylene };

} // namespace gasline
