#pragma once

#include "engineering/code_check.h"
#include "notes/note_document.h"
#include "shared/platform.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace gasline {

// Everything the calculation note states.
struct CalculationNoteContent {
    CodeCheckInput input;
    CodeCheckSettings settings;
    CodeCheckResult result;
    std::string performer; // who made the calculation ("Разработал")
    LocalDateTime date;
    std::string object;  // the object the section belongs to
    std::string section; // the section's name
    std::string checker; // who checks the calculation ("Проверил")
};

// The note as a document: a view of the check's results with the numbers put into the
// code's formulas, the regime reasoning, the table of sizes, the conclusion and the
// signatures; the page's quick method and the differences in an appendix.
void composeCalculationNote(notes::NoteDocument& note, const CalculationNoteContent& content);
std::string calculationNoteHtml(const CalculationNoteContent& content);

struct NoteWriting {
    bool saved = false;
    bool opened = false; // whether the shell opened the saved note
};

// Writes the calculation note as an A4 PDF and opens it. The file is replaced only when the
// whole note has been written; a note that could not be saved is named in a message box
// with the reason, and nothing is opened.
class CalculationNoteWriter {
public:
    // The name the save dialog suggests.
    static constexpr std::string_view kFileName = "Расчетная записка.pdf";

    CalculationNoteWriter(Shell& shell, MessageBoxes& boxes);

    NoteWriting write(const CalculationNoteContent& content, const std::filesystem::path& file);

private:
    Shell& shell_;
    MessageBoxes& boxes_;
};

} // namespace gasline
