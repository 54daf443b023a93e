#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace gasline {

// A picture of a note, under the name its HTML gives it (NoteDocument::picture).
struct NotePicture {
    std::string name;
    QImage image;
};

// A note ready to be set on paper: its HTML (NoteDocument::html) and what goes with it.
struct NotePdf {
    QString title;
    std::string html;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<NotePicture> pictures;
};

// Sets the note on A4 pages, numbered at their foot, and puts the PDF in place of `file`
// whole or not at all: made in memory first, so that a note that cannot be saved leaves the
// previous file as it was. Empty, or why the file could not be saved (in Russian).
std::string writeNotePdf(const NotePdf& note, const std::filesystem::path& file);

} // namespace gasline
