// The check window's results as assistive tools and outside drivers read them: each is found
// by its caption, the accessible name, and gives the figure it shows as its value and its text.
#include "check_window_driver.h"
#include "elements/figure_label.h"
#include "elements/saved_file_notice.h"

#include <QAccessible>
#include <QGroupBox>

namespace gasline::testing {
namespace {

struct Accessible {
    QString name;
    QString value;
};

Accessible accessibleOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) {
        ADD_FAILURE() << "no accessible interface";
        return {};
    }
    // Windows UI Automation reads the value of any control but static text, and a result
    // cannot be typed over.
    EXPECT_NE(face->role(), QAccessible::StaticText);
    EXPECT_TRUE(face->state().readOnly);
    const QString value = face->text(QAccessible::Value);
    // Linux screen readers (AT-SPI) read the text, not the value.
    const QAccessibleTextInterface* text = face->textInterface();
    EXPECT_NE(text, nullptr);
    if (text != nullptr) {
        EXPECT_EQ(text->text(0, text->characterCount()), value);
    }
    return {face->text(QAccessible::Name), value};
}

class AccessibleResultsTest : public CheckWindowTest {
protected:
    Accessible result(const QString& caption) { return accessibleOf(control<QLabel>(caption)); }
};

TEST_F(AccessibleResultsTest, EachResultIsNamedByItsCaptionAndGivesItsFigureAsValue) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    const std::pair<QString, QString> expected[] = {
        {kSection,
         QStringLiteral("страница «Гидравлический расчет»: Сеть низкого давления, Сталь, размер 250 мм")},
        {QStringLiteral("Внутренний диаметр, мм"), QStringLiteral("250.0")},
        {QStringLiteral("Число Рейнольдса Re"), QStringLiteral("113176.85")},
        {QStringLiteral("Режим течения"), QStringLiteral("шероховатый")},
        {QStringLiteral("Падение давления ΔP, Па"), QStringLiteral("53.31")},
        {QStringLiteral("Скорость газа при нормальных условиях, м/с"), QStringLiteral("6.47")},
        {QStringLiteral("Расчетный диаметр по СП, мм"), QStringLiteral("126.57")},
        {QStringLiteral("Наименьший размер, проходящий по потерям и скорости, мм"), QStringLiteral("250")},
    };
    for (const auto& [caption, figure] : expected) {
        SCOPED_TRACE(caption.toStdString());
        const Accessible read = result(caption);
        EXPECT_EQ(read.name, caption);
        EXPECT_EQ(read.value, figure);
    }
    EXPECT_TRUE(
        result(kDifferences).value.contains(QStringLiteral("допустимые потери в даПа не переведены в Па")));

    // Not one figure of the group is left with only its caption to read.
    const auto* group = findControl<QGroupBox>(window, QStringLiteral("Результаты проверки"));
    const QList<FigureLabel*> figures = group->findChildren<FigureLabel*>();
    ASSERT_FALSE(figures.isEmpty());
    for (FigureLabel* figure : figures) {
        SCOPED_TRACE(figure->accessibleName().toStdString());
        const Accessible read = accessibleOf(figure);
        EXPECT_EQ(read.name, figure->accessibleName());
        EXPECT_FALSE(read.value.isEmpty());
        EXPECT_EQ(read.value, figure->text());
    }
}

TEST_F(AccessibleResultsTest, TheValueFollowsARecalculationAndTheSavedNote) {
    window.checkSection(section(0, PipeKind::Steel, 250));
    EXPECT_EQ(result(QStringLiteral("Число Рейнольдса Re")).value, QStringLiteral("113176.85"));
    retype(kViscosity, QStringLiteral("0.0000145"));
    EXPECT_EQ(result(QStringLiteral("Число Рейнольдса Re")).value, QStringLiteral("111615.79"));

    writeNote();
    const Accessible saved = result(SavedFileNotice::kName);
    EXPECT_EQ(saved.name, SavedFileNotice::kName);
    EXPECT_TRUE(saved.value.startsWith(QStringLiteral("Расчетная записка сохранена: ")))
        << saved.value.toStdString();
}

} // namespace
} // namespace gasline::testing
