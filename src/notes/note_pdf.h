#pragma once

#include "notes/note_document.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gasline::notes {

// A picture of a note, under the name its HTML gives it (NoteDocument::picture).
struct NotePicture {
    std::string name;
    QImage image;
};

// A note ready to be set on paper: what composes it into a document, and what goes with it.
struct NotePdf {
    QString title;
    std::function<void(NoteDocument&)> compose;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<NotePicture> pictures;
    // The table rows the note will have, for the progress; 0 when none is shown.
    std::size_t rowCount = 0;
};

// Told the rows set so far of all `NotePdf::rowCount`; answers false to cancel the note.
using NoteProgress = std::function<bool(std::size_t rowsSet, std::size_t rowCount)>;

struct NotePdfOutcome {
    bool saved = false;
    bool cancelled = false;
    std::string failure; // why it could not be saved (in Russian), when it was not cancelled
};

// Sets the note on A4 pages, numbered at their foot, part by part as it is composed, into a
// new file that takes the place of `file` only when the note is complete: a note that
// fails or is cancelled leaves the previous file as it was and nothing beside it.
NotePdfOutcome writeNotePdf(const NotePdf& note, const std::filesystem::path& file,
                            const NoteProgress& progress = {});

} // namespace gasline::notes
