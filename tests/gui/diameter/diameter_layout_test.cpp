#include "diameter_page_driver.h"
#include "elements/flat_button.h"
#include "elements/lookup_list.h"

#include <QGroupBox>
#include <QListWidget>

namespace gasline::testing {
namespace {

const QColor kInputGreen(192, 220, 192);
const QColor kResultBlue(166, 202, 240);

struct ControlCase {
    QString name;
    QRect geometry;
    const char* hint;
    const char* startText; // for one-line fields
};

TEST(DiameterLayoutTest, EveryControlSitsAtItsPlaceWithItsHintAndStartText) {
    DiameterPageDriver driver;
    const ControlCase inputs[] = {
        {kCategory, {5, 30, 285, 21}, "Выбор категории сети", nullptr},
        {kAllowableLoss,
         {5, 87, 120, 20},
         "Выбор допустимых потерь давления в зависимости от категории сети",
         "180"},
        {kPressure, {135, 87, 155, 20}, "Выбор давления в сети среднего и высокого давлений", "0.325"},
        {kMaterial, {135, 149, 155, 21}, "Выбор материала проектируемого газопровода", nullptr},
        {kFlow, {5, 150, 120, 20}, "расчетный расход газа, м3/час, для нормальных условий", "1144"},
        {kLength, {5, 203, 120, 20}, "Длина проектируемого газопровода", "41"},
        {kDensity, {135, 203, 155, 20}, "Плотность газа", "0.72"},
    };
    const ControlCase results[] = {
        {kDesignDiameter, {5, 30, 130, 20}, "Расчетный диаметр газопровода", "0"},
        {kStandardDiameter,
         {4, 71, 130, 20},
         "Расчетный диаметр газопровода приведенный к стандартному ряду",
         "0"},
        {kSpecificLoss,
         {4, 115, 130, 20},
         "Удельные потери давления: для сетей низкого давления^Р (Па/м), для сетей среднего и высокого "
         "давлений "
         "^Р (МПа/м)",
         "0"},
        {kVelocity, {142, 31, 140, 20}, "Расчетная скорость газа газопровода из стандартного ряда", nullptr},
        {kReynolds, {142, 71, 140, 20}, "", nullptr},
        {kPressureDrop, {142, 116, 140, 20}, "", nullptr},
    };
    auto check = [&](const ControlCase& c, const QColor& background) {
        SCOPED_TRACE(c.name.toStdString());
        QWidget* control = driver.control<QWidget>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.geometry);
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(control->palette().color(QPalette::Base), background);
        EXPECT_EQ(control->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(control->font().pointSize(), 8);
        if (c.startText != nullptr) {
            EXPECT_EQ(driver.text(c.name), QString::fromUtf8(c.startText));
        }
    };
    for (const ControlCase& c : inputs) {
        check(c, kInputGreen);
    }
    for (const ControlCase& c : results) {
        check(c, kResultBlue);
    }
    for (const QString& field : {kVelocity, kReynolds, kPressureDrop}) {
        EXPECT_EQ(driver.rich(field)->content(), QStringLiteral("0"));
        EXPECT_TRUE(driver.rich(field)->isReadOnly());
    }
    for (const QString& field : {kDesignDiameter, kStandardDiameter, kSpecificLoss}) {
        EXPECT_TRUE(driver.control<QLineEdit>(field)->isReadOnly());
    }

    auto* site = driver.control<FlatButton>(QStringLiteral("Велумар"));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->geometry(), QRect(123, 250, 173, 25));
    EXPECT_EQ(site->text(), QStringLiteral("Велумар"));
    EXPECT_EQ(site->toolTip(), QStringLiteral("Нажав кнопку Вы посетите сайт разработчиков программы."));

    EXPECT_EQ(driver.page.geometry(), QRect(2, 26, 618, 445));
    EXPECT_EQ(driver.page.accessibleName(), QStringLiteral("Гидравлический расчет"));
    EXPECT_EQ(driver.page.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(DiameterLayoutTest, GroupsAndCaptionsShowTheirTexts) {
    DiameterPageDriver driver;
    struct GroupCase {
        QString title;
        QRect geometry;
    };
    for (const GroupCase& g : {GroupCase{QStringLiteral("Исходные данные"), {5, 5, 294, 237}},
                               GroupCase{QStringLiteral("Результат расчета"), {5, 275, 292, 152}}}) {
        SCOPED_TRACE(g.title.toStdString());
        auto* group = driver.control<QGroupBox>(g.title);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), g.title);
        EXPECT_EQ(group->geometry(), g.geometry);
        EXPECT_EQ(group->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(group->palette().color(QPalette::Window), QColor(Qt::white));
    }

    // Captions sized to their text keep their top-left corner and take the size of their text.
    constexpr bool kFitsText = true;
    struct CaptionCase {
        QString text;
        QRect geometry;
        int pointSize;
        bool fitsText = false;
    };
    const CaptionCase captions[] = {
        {kCategory, {5, 14, 83, 16}, 8, kFitsText},
        {kAllowableLoss, {5, 54, 108, 32}, 8},
        {QStringLiteral("(даПа)"), {93, 67, 36, 17}, 8, kFitsText},
        {kPressure, {135, 54, 154, 27}, 8},
        {QStringLiteral("(МПа)"), {235, 67, 33, 17}, 8, kFitsText},
        {kFlow, {5, 108, 117, 42}, 8},
        {kMaterial, {135, 130, 122, 12}, 8, kFitsText},
        {kDensity, {135, 173, 155, 27}, 7},
        {kLength, {5, 188, 122, 12}, 8, kFitsText},
        {kDesignDiameter, {5, 15, 132, 12}, 8},
        {kStandardDiameter, {5, 58, 125, 17}, 8, kFitsText},
        {kSpecificLoss, {2, 100, 136, 12}, 8},
        {kVelocity, {143, 15, 115, 15}, 8, kFitsText},
        {kReynolds, {143, 57, 100, 17}, 8, kFitsText},
        {kPressureDrop, {142, 89, 147, 27}, 8},
        {QStringLiteral("категория сети (A)"), {450, 25, 98, 17}, 8, kFitsText},
        {QStringLiteral("материал (B)"), {475, 95, 69, 17}, 8, kFitsText},
        {QStringLiteral("m"), {475, 155, 12, 17}, 8, kFitsText},
        {QStringLiteral("m1"), {480, 215, 18, 17}, 8, kFitsText},
        {QStringLiteral("допустимый перепад давления"), {430, 280, 162, 17}, 8, kFitsText},
    };
    for (const CaptionCase& c : captions) {
        SCOPED_TRACE(c.text.toStdString());
        QLabel* caption = driver.label(c.text);
        ASSERT_NE(caption, nullptr);
        if (c.fitsText) {
            EXPECT_EQ(caption->pos(), c.geometry.topLeft());
            EXPECT_EQ(caption->size(), caption->sizeHint());
            // Nothing of the text is cut off.
            EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(c.text));
        } else {
            EXPECT_EQ(caption->geometry(), c.geometry);
        }
        EXPECT_EQ(caption->font().pointSize(), c.pointSize);
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(caption->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

TEST(DiameterLayoutTest, StartsWithNothingChosenAndThePressureDisabled) {
    DiameterPageDriver driver;
    auto* category = driver.control<QComboBox>(kCategory);
    auto* material = driver.control<QComboBox>(kMaterial);
    EXPECT_EQ(category->currentIndex(), -1);
    EXPECT_EQ(material->currentIndex(), -1);
    const QStringList categories{QStringLiteral("Сеть низкого давления"),
                                 QStringLiteral("Распределительные газопроводы Н.Д."),
                                 QStringLiteral("Газопроводы-вводы, внутренние газопроводы Н.Д."),
                                 QStringLiteral("Сеть среднего и высокого давления")};
    const QStringList materials{QStringLiteral("Сталь"), QStringLiteral("Полиэтилен")};
    for (int i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(category->itemText(i), categories[i]);
    }
    EXPECT_EQ(category->count(), categories.size());
    for (int i = 0; i < materials.size(); ++i) {
        EXPECT_EQ(material->itemText(i), materials[i]);
    }
    EXPECT_EQ(material->count(), materials.size());
    EXPECT_FALSE(category->isEditable());

    EXPECT_FALSE(driver.control<QLineEdit>(kPressure)->isEnabled());
    for (const QString& field : {kAllowableLoss, kFlow, kLength, kDensity}) {
        EXPECT_TRUE(driver.control<QLineEdit>(field)->isEnabled());
    }

    EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QStringLiteral("626"));
    struct LookupCase {
        QString name;
        QRect geometry;
        QStringList lines;
    };
    const LookupCase lookups[] = {
        {QStringLiteral("материал (B)"), {420, 115, 165, 40}, {"0.022", "0.0446"}},
        {QStringLiteral("m"), {425, 175, 165, 40}, {"2", "1.75"}},
        {QStringLiteral("m1"), {425, 235, 165, 40}, {"5", "4.75"}},
        {QStringLiteral("допустимый перепад давления"), {425, 305, 165, 55}, {"180", "120", "60", "0.18"}},
    };
    for (const LookupCase& l : lookups) {
        SCOPED_TRACE(l.name.toStdString());
        auto* list = driver.control<LookupList>(l.name);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->geometry(), l.geometry);
        ASSERT_EQ(list->count(), l.lines.size());
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i)->text(), l.lines[i]);
        }
        EXPECT_TRUE(list->selectedText().isNull());
    }
    EXPECT_EQ(driver.control<QWidget>(QStringLiteral("категория сети (A)"))->geometry(),
              QRect(420, 45, 165, 20));

    struct SharedCase {
        const char* name;
        const char* start;
    };
    for (const SharedCase& s :
         {SharedCase{"категория сети", "Сеть низкого давления"}, SharedCase{"Материал газопровода", "Сталь"},
          SharedCase{"Плотность газа", "0.72"}, SharedCase{"Длина газопровода", "41"},
          SharedCase{"Допустимые потери", "180"}}) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(driver.shared(s.name), TData::string(s.start));
    }
    EXPECT_TRUE(driver.shared("Удельные потери").isNull());
}

TEST(DiameterLayoutTest, TabOrderFollowsTheReadingOrder) {
    DiameterPageDriver driver;
    const QStringList expected{
        kCategory,         kAllowableLoss, kPressure,     kFlow,           kMaterial,
        kLength,           kDensity,       "Велумар",     kDesignDiameter, kVelocity,
        kStandardDiameter, kReynolds,      kSpecificLoss, kPressureDrop,
    };
    QStringList visited;
    QWidget* widget = driver.control<QWidget>(kCategory);
    ASSERT_NE(widget, nullptr);
    while (visited.size() < expected.size()) {
        visited << widget->accessibleName();
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) || widget->accessibleName().isEmpty());
    }
    EXPECT_EQ(visited, expected);
}

} // namespace
} // namespace gasline::testing
