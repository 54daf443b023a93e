/*
 * Saves the calculation note as a PDF through notes::writeNotePdf, with composeCalculationNote
 * supplying the body, and then asks the shell to open the saved file. When saving fails, a message
 * box names the file and the reason, and the call returns with neither flag set.
 */
#include "check/calculation_note.h"

#include "notes/note_pdf.h"
#include "shared/utf8_path.h"

namespace gasline {

namespace {

constexpr const char* kSaveFailedTitle = "ОШИБКА!";

} // namespace

CalculationNoteWriter::CalculationNoteWriter(Shell& shell, MessageBoxes& boxes)
    : shell_(shell), boxes_(boxes) {}

NoteWriting CalculationNoteWriter::write(const CalculationNoteContent& content,
                                         const std::filesystem::path& file) {
    // Converted once, for both the message and the shell.
    const std::string fileName = utf8FromPath(file);
    const notes::NotePdfOutcome outcome = notes::writeNotePdf(
        {.title = QStringLiteral("Расчетная записка"),
         .compose = [&content](notes::NoteDocument& note) { composeCalculationNote(note, content); },
         .orientation = QPageLayout::Portrait,
         .pictures = {},
         .rowCount = 0},
        file);
    if (!outcome.saved) {
        boxes_.show("Не удалось сохранить расчетную записку в файл «" + fileName +
                        "»!\nПричина: " + outcome.failure + ".",
                    kSaveFailedTitle);
        // The default NoteWriting reports nothing saved and nothing opened.
        return {};
    }
    // saved stays true even when the shell cannot open the file.
    return {.saved = true, .opened = shell_.open(fileName)};
}

} // namespace gasline
