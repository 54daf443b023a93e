// What the velocity page shows before anything is calculated, and its two buttons.
#include "elements/gradient_progress_bar.h"
#include "elements/numeric_edit.h"
#include "velocity_page_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace gasline::testing {
namespace {

struct Placement {
    QString name;
    QRect geometry; // in the parent's coordinates
};

TEST_F(VelocityPageTest, EveryControlSitsWhereItBelongs) {
    const Placement placements[] = {
        {"Расчет скорости газа", {0, 25, 305, 447}},
        {"Исходные данные", {5, 10, 294, 101}},
        {kDiameter, {5, 29, 140, 20}},
        {"flowCaption", {160, 34, 118, 42}},
        {kFlow, {160, 76, 110, 20}},
        {"pressureCaption", {5, 50, 153, 27}},
        {kPressure, {5, 76, 140, 20}},
        {"description", {5, 115, 290, 130}},
        {"Велумар", {123, 250, 173, 25}},
        {"Результат расчета", {5, 275, 292, 153}},
        {kVelocity, {5, 27, 125, 20}},
        {kReynolds, {145, 27, 140, 20}},
        {"pressureDropCaption", {144, 44, 139, 27}},
        {"specificLossCaption", {5, 55, 136, 12}},
        {kSpecificLoss, {5, 71, 125, 20}},
        {kPressureDrop, {144, 72, 140, 20}},
        {"Вывод на печать", {3, 95, 282, 22}},
        {"progressBar", {5, 122, 280, 20}},
        {"performerField", {308, 28, 125, 20}},
    };
    for (const auto& [name, geometry] : placements) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(control(name).geometry(), geometry);
    }
    // Captions sized to their text keep only their corner.
    const Placement fittedCaptions[] = {
        {"diameterCaption", {5, 14, 0, 0}},
        {"velocityCaption", {5, 13, 0, 0}},
        {"reynoldsCaption", {148, 13, 0, 0}},
    };
    for (const auto& [name, geometry] : fittedCaptions) {
        SCOPED_TRACE(name.toStdString());
        auto& caption = control<QLabel>(name);
        EXPECT_EQ(caption.pos(), geometry.topLeft());
        EXPECT_EQ(caption.size(), caption.sizeHint());
    }
}

TEST_F(VelocityPageTest, FieldsAreNamedByTheirCaptions) {
    const std::pair<QString, QString> captionOfField[] = {
        {"diameterCaption", kDiameter},         {"flowCaption", kFlow},
        {"pressureCaption", kPressure},         {"velocityCaption", kVelocity},
        {"reynoldsCaption", kReynolds},         {"specificLossCaption", kSpecificLoss},
        {"pressureDropCaption", kPressureDrop},
    };
    for (const auto& [caption, field] : captionOfField) {
        SCOPED_TRACE(field.toStdString());
        EXPECT_EQ(control<QLabel>(caption).text(), field);
        EXPECT_EQ(control(field).parentWidget(), control(caption).parentWidget());
    }
}

TEST_F(VelocityPageTest, InputFieldsStartWithTheirValuesOnLightGreen) {
    const std::pair<QString, QString> startTexts[] = {
        {kDiameter, "250"}, {kFlow, "1144"}, {kPressure, "0.325"}};
    for (const auto& [name, text] : startTexts) {
        SCOPED_TRACE(name.toStdString());
        auto& field = control<NumericEdit>(name);
        EXPECT_EQ(field.text(), text);
        EXPECT_EQ(field.palette().color(QPalette::Base), QColor(192, 220, 192));
        EXPECT_EQ(field.palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 220, 192));
        EXPECT_EQ(field.isEnabled(), name != kPressure) << "the pressure counts only at the network pressure";
    }
}

TEST_F(VelocityPageTest, PageAndGroupsAreWhiteWithTheSmallSansSerifFont) {
    for (const QString& name : {QStringLiteral("Расчет скорости газа"), QStringLiteral("Исходные данные"),
                                QStringLiteral("Результат расчета")}) {
        SCOPED_TRACE(name.toStdString());
        auto& container = control(name);
        EXPECT_TRUE(container.autoFillBackground());
        EXPECT_EQ(container.palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(container.font().family(), "MS Sans Serif");
        EXPECT_EQ(container.font().pointSize(), 8);
    }
    EXPECT_EQ(control("Вывод на печать").font().pointSize(), 10);
    EXPECT_EQ(control("Велумар").font(), page.font());
}

TEST_F(VelocityPageTest, ButtonsExplainThemselvesOnHover) {
    EXPECT_EQ(control("Велумар").toolTip(), "Нажав кнопку Вы посетите сайт разработчиков программы.");
    EXPECT_EQ(control("Вывод на печать").toolTip(), "Вывести результаты расчета на печать");
}

TEST_F(VelocityPageTest, DescriptionIsTheEditableScrollableTextAboutPermissibleVelocities) {
    auto& description = control<QPlainTextEdit>("description");
    EXPECT_EQ(description.toPlainText(),
              "На данной вкладке Вы можете подобрать диаметр газопровода в зависимости от скорости газа и "
              "падения давления на расчетной длине газопровода.  При выполнении гидравлического расчета "
              "надземных и внутренних газопроводов с учетом степени шума, создаваемого движением газа, "
              "следует принимать скорости движения газа не более:\n"
              "7 м/с для газопроводов низкого давления, \n"
              "15 м/с для газопроводов среднего давления, \n"
              "25 м/с для газопроводов высокого давления, \n"
              "для ламинарного режима движения газа.");
    EXPECT_FALSE(description.isReadOnly());
    EXPECT_EQ(description.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(description.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(description.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(VelocityPageTest, TabMovesOnFromTheDescriptionInsteadOfTypingIntoIt) {
    auto& description = control<QPlainTextEdit>("description");
    const QString text = description.toPlainText();
    QApplication::setActiveWindow(&window);
    description.setFocus();

    QTest::keyClick(&description, Qt::Key_Tab);

    EXPECT_EQ(QApplication::focusWidget(), &control("Велумар"));
    EXPECT_EQ(description.toPlainText(), text);
}

TEST_F(VelocityPageTest, ReportFurnitureStartsIdle) {
    EXPECT_EQ(control<QLineEdit>("performerField").text(), "Velumar");
    auto& progress = control<GradientProgressBar>("progressBar");
    EXPECT_EQ(progress.maximum(), 28);
    EXPECT_EQ(progress.value(), 0);
}

TEST_F(VelocityPageTest, TabGoesThroughTheControlsInReadingOrder) {
    QStringList order;
    QWidget* first = &control(kDiameter);
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            order << (widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);

    EXPECT_EQ(order, (QStringList{kDiameter, kPressure, kFlow, "description", "Велумар", kVelocity, kReynolds,
                                  kSpecificLoss, kPressureDrop, "Вывод на печать", "performerField"}));
}

TEST_F(VelocityPageTest, SiteButtonOpensTheDevelopersSite) {
    QTest::mouseClick(&control<QAbstractButton>("Велумар"), Qt::LeftButton);

    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{GASLINE_SITE_URL});
}

TEST_F(VelocityPageTest, PrintButtonOnlyAsksForTheReport) {
    int requests = 0;
    QObject::connect(&page, &VelocityPage::printRequested, &window, [&] { ++requests; });

    QTest::mouseClick(&control<QAbstractButton>("Вывод на печать"), Qt::LeftButton);

    EXPECT_EQ(requests, 1);
    const auto running = [this] {
        return std::count_if(fake.timers.timers.begin(), fake.timers.timers.end(),
                             [](const ManualTimer* timer) { return timer->isActive(); });
    };
    EXPECT_EQ(running(), 0) << "the report waits for the diameter page's calculation";

    page.generateReport();
    ASSERT_EQ(running(), 1);
    for (const ManualTimer* timer : fake.timers.timers) {
        if (timer->isActive()) {
            EXPECT_EQ(timer->interval(), 1);
        }
    }
}

TEST_F(VelocityPageTest, ShowPageBringsThePageToTheFront) {
    QWidget other(&window);
    other.setGeometry(page.geometry());
    other.show();
    ASSERT_EQ(window.childAt(page.geometry().center()), &other);

    page.showPage();

    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(page.isAncestorOf(window.childAt(page.geometry().center())) ||
                window.childAt(page.geometry().center()) == &page);
}

} // namespace
} // namespace gasline::testing
