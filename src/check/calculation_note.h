#pragma once

#include "engineering/code_check.h"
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
    std::string performer;
    LocalDateTime date;
};

// The note as a document: both methods' formulas with the numbers put in, the regime
// reasoning, the table of sizes and the differences.
std::string calculationNoteHtml(const CalculationNoteContent& content);

// Writes the calculation note as an A4 PDF into its folder and opens it. The file is
// replaced only when the whole note has been written; a note that could not be saved is
// named in a message box with the reason, and nothing is opened.
class CalculationNoteWriter {
public:
    static constexpr std::string_view kFileName = "Расчетная записка.pdf";

    CalculationNoteWriter(Shell& shell, MessageBoxes& boxes, std::filesystem::path directory);

    // Returns whether the note was saved.
    bool write(const CalculationNoteContent& content);

    std::filesystem::path file() const;

private:
    Shell& shell_;
    MessageBoxes& boxes_;
    std::filesystem::path directory_;
};

} // namespace gasline
