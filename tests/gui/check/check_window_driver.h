/*
 * A gtest fixture that builds a CodeCheckWindow on FakeServices and a ScratchFolder, shows it, and
 * drives it as a user would. Each helper finds its control by accessible name, so the constants
 * above must match the names the window gives its controls. section() builds the CodeCheckInput
 * passed to checkSection, and the size-table helpers find rows by the size text in column 0.
 */
#pragma once

#include "check/code_check_window.h"
#include "gui/support/control_finder.h"
#include "gui/support/scratch_folder.h"
#include "gui/support/typing.h"
#include "support/fakes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace gasline::testing {

inline const QString kSection = QStringLiteral("Проверяемый участок");
inline const QString kInternalDiameterField = QStringLiteral("Внутренний диаметр для проверки, мм");
inline const QString kSdr = QStringLiteral("SDR полиэтиленовой трубы");
inline const QString kViscosity = QStringLiteral("Кинематическая вязкость ν, м²/с");
inline const QString kRoughness = QStringLiteral("Шероховатость");
inline const QString kAllowance = QStringLiteral("Надбавка на местные сопротивления, %");
inline const QString kPerformer = QStringLiteral("Исполнитель");
inline const QString kSizes = QStringLiteral("Таблица размеров");
inline const QString kDifferences = QStringLiteral("Отличия от метода страницы");
inline const QString kNoteButton = QStringLiteral("Расчетная записка");
inline const QString kObject = QStringLiteral("Объект");
inline const QString kNoteSection = QStringLiteral("Участок");
inline const QString kChecker = QStringLiteral("Проверил");

inline CodeCheckInput section(int category, std::optional<PipeKind> material, double pageDiameter) {
    CodeCheckInput input;
    input.category = category;
    input.material = material;
    input.pageDiameter = pageDiameter;
    // Category 3 gets 0.18 and every other category 180; the window shows the 180 as 1800 Pa.
    input.allowableLoss = category == 3 ? 0.18 : 180;
    return input;
}

// The check window on fake services, driven as the engineer drives it.
class CheckWindowTest : public ::testing::Test {
protected:
    // Shown at once so that visibility and geometry checks such as isVisible and mapTo see a
    // laid-out window.
    CheckWindowTest() { window.show(); }

    template <class Widget> Widget* control(const QString& accessibleName) {
        return findControl<Widget>(window, accessibleName);
    }
    // Scans every descendant and only reports whether the name exists, so a test can assert that a
    // figure is absent.
    bool has(const QString& accessibleName) {
        for (QWidget* candidate : window.findChildren<QWidget*>()) {
            if (candidate->accessibleName() == accessibleName) {
                return true;
            }
        }
        return false;
    }

    QString figure(const char* label) { return control<QLabel>(QString::fromUtf8(label))->text(); }
    QString sectionLine() { return control<QLabel>(kSection)->text(); }

    void retype(const QString& field, const QString& text) { typeOver(*control<QLineEdit>(field), text); }
    void choose(const QString& list, int index) { control<QComboBox>(list)->setCurrentIndex(index); }
    void writeNote() { QTest::mouseClick(control<QPushButton>(kNoteButton), Qt::LeftButton); }

    QTableWidget* sizes() { return control<QTableWidget>(kSizes); }
    // The row of a size, or -1.
    int rowOf(const QString& size) {
        // Matches the exact text of column 0, and the first match wins.
        for (int r = 0; r < sizes()->rowCount(); ++r) {
            if (sizes()->item(r, 0)->text() == size) {
                return r;
            }
        }
        return -1;
    }
    QString cell(const QString& size, int column) {
        const int r = rowOf(size);
        // An absent size gives an empty string instead of reading row -1, so a missing row fails
        // by comparison.
        return r < 0 ? QString() : sizes()->item(r, column)->text();
    }

    FakeServices fakes;
    ScratchFolder folder;
    // Declared after fakes and folder, so both exist before the window that takes fakes.services
    // and folder.path.
    CodeCheckWindow window{fakes.services, folder.path};
};

} // namespace gasline::testing
