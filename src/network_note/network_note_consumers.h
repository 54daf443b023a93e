#pragma once

// The note's parts about the consumers at the nodes: what each draws, how the sections that
// take dwellings by simultaneity got their design flows, and the rules behind both.

#include "network_note/network_note.h"
#include "notes/note_document.h"

#include <functional>
#include <string>

namespace gasline {

// How the network's loads were obtained, as a sentence of the inputs.
std::string loadsOrigin(const NetworkNoteContent& content);

// The consumers' table, each simultaneous section's design flow worked through with its
// numbers, and the rules; nothing for a network without consumers. `heading` numbers and
// sets each part's heading.
void composeConsumers(notes::NoteDocument& note, const std::function<void(const std::string&)>& heading,
                      const NetworkNoteContent& content);

} // namespace gasline
