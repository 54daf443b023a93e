#pragma once

#include "network/network.h"
#include "notes/note_pdf.h"
#include "shared/platform.h"

#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace gasline {

// Everything the network's calculation note states. `result` points into the catalogue it
// was computed with, which must outlive the content.
struct NetworkNoteContent {
    std::string object;
    std::string performer; // who made the calculation ("Разработал")
    std::string checker;   // who checks it ("Проверил")
    LocalDateTime date;
    network::NetworkSettings settings;
    std::string catalogueName; // "встроенный", or the user's catalogue file as the user knows it
    std::vector<network::NetworkSection> sections;
    network::NetworkResult result;
    // The consumers at the nodes and the tables their flows were worked out by; none: the
    // loads were given at the nodes.
    std::vector<network::Consumer> consumers;
    network::LoadTables loadTables;
    // The scheme and the longitudinal profile as drawn; a null image leaves its part out.
    QImage scheme;
    QImage profile;
};

// The name the save dialog suggests.
inline constexpr std::string_view kNetworkNoteFileName = "Расчетная записка сети.pdf";

// The note as a document: the settings and the catalogue, the sections with every result in
// two tables, the consumers with the design flows they give, the scheme, the profile, the ends and their
// margins, the first section worked through the code's formulas, and the signatures.
void composeNetworkNote(notes::NoteDocument& note, const NetworkNoteContent& content);
// The same as one HTML text.
QString networkNoteHtml(const NetworkNoteContent& content);

// Writes the note as a PDF on landscape A4 pages in place of the file, whole or not at all,
// part by part so that a network of any size is written in bounded memory; `progress` is told
// the table rows set and may cancel. On failure `failure` is a message naming the file and
// why it could not be saved; nothing is opened.
notes::NotePdfOutcome saveNetworkNote(const std::string& utf8Path, const NetworkNoteContent& content,
                                      const notes::NoteProgress& progress = {});

} // namespace gasline
