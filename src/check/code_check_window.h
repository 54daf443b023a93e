#pragma once

#include "check/calculation_note.h"
#include "engineering/code_check.h"
#include "shared/services.h"

#include <QWidget>
#include <filesystem>
#include <optional>

class QLabel;
class QPushButton;
class QResizeEvent;

namespace gasline {
namespace notes {
class NoteTitleGroup;
}

class CheckFiguresGroup;
class CheckSettingsGroup;
class CheckSizeTable;
class SavedFileNotice;

// The check of the section the pages calculated last, by the code's full method: a view
// over checkSection, recomputed on every new section and on every change of its settings.
// Whatever cannot be checked is named in the section line; no figure of an earlier section
// is left standing.
class CodeCheckWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Проверка по СП 42-101-2003");

    // Its size when no other is remembered: it fits a 1366 × 768 screen with the task bar.
    static constexpr QSize kDefaultSize{1180, 660};

    // The save dialog of the calculation note starts in the folder of the last note, or in
    // `noteDirectory` (the current folder when empty) before the first.
    CodeCheckWindow(Services& services, std::filesystem::path noteDirectory = {}, QWidget* parent = nullptr);
    ~CodeCheckWindow() override;

    // The section a page has just calculated: its inputs and the size it computed with.
    void checkSection(const CodeCheckInput& input);
    // The page's calculation failed; `reason` says where.
    void showFailure(const std::string& reason);

    const CodeCheckResult& result() const { return result_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::filesystem::path noteFolder() const;
    void recompute();
    void showUnchecked(const std::string& line);
    void writeNote();
    // Asks for a catalogue file and weighs its sizes, or says why it cannot be read.
    void readOwnCatalogue();

    Services& services_;
    CalculationNoteWriter noteWriter_;
    CheckSettingsGroup* settings_;
    QLabel* section_;
    CheckFiguresGroup* figures_;
    QLabel* velocityNote_;
    CheckSizeTable* sizes_;
    QLabel* differences_;
    notes::NoteTitleGroup* noteTitle_;
    QPushButton* noteButton_;
    SavedFileNotice* savedNote_;
    std::filesystem::path noteDirectory_;
    std::optional<CodeCheckInput> input_;
    CodeCheckResult result_;
    bool updating_ = false;
};

} // namespace gasline
