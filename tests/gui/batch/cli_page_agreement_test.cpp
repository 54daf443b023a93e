// The tool and the diameter page must show the same texts for the same section: each
// generated section goes once through gasline-cli's table run and once through a freshly
// started program, typed in as a user types it.
#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "batch/batch_run.h"
#include "batch/section_columns.h"
#include "elements/rich_text_field.h"
#include "formula/number_text.h"
#include "gui/diameter/diameter_captions.h"
#include "gui/diameter/material_choice.h"
#include "gui/support/control_finder.h"
#include "gui/support/typing.h"
#include "support/fakes.h"
#include "tables/csv_reader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace gasline::testing {
namespace {

const QColor kRed(255, 0, 0);

// One section as typed: every number as the text a user would type; empty: left as it starts.
struct Section {
    int category;
    PipeKind material;
    std::string flow, density, length, allowableLoss, pressure;
};

// The program started afresh on fake services, driven through its controls.
class FreshProgram {
public:
    FreshProgram() { window.start(); }

    // The hydraulic calculation page: the velocity page has fields of the same names.
    QWidget* page() { return findControl(window, QStringLiteral("Гидравлический расчет")); }
    template <class Widget> Widget* control(const QString& name) {
        return findControl<Widget>(*page(), name);
    }

    void type(const QString& field, const std::string& text) {
        if (text.empty()) {
            return;
        }
        typeOver(*control<QLineEdit>(field), QString::fromStdString(text));
    }

    void enter(const Section& section) {
        control<QComboBox>(kCategory)->setCurrentIndex(section.category);
        chooseMaterial(*control<QComboBox>(kMaterial), section.material);
        type(kFlow, section.flow);
        type(kDensity, section.density);
        type(kLength, section.length);
        type(kAllowableLoss, section.allowableLoss);
        type(kPressure, section.pressure);
    }

    void calculate() {
        QTest::mouseClick(findControl<QAbstractButton>(window, QStringLiteral("Расчитать")), Qt::LeftButton);
    }

    QString text(const QString& field) { return control<QLineEdit>(field)->text(); }
    RichTextField* rich(const QString& field) { return control<RichTextField>(field); }
    // The specific-loss and pressure-drop captions change with the pressure class.
    QString textStartingWith(const QString& captionStart) {
        for (QLineEdit* edit : page()->findChildren<QLineEdit*>()) {
            if (edit->accessibleName().startsWith(captionStart)) {
                return edit->text();
            }
        }
        ADD_FAILURE() << "no field named " << captionStart.toStdString() << "...";
        return {};
    }
    QString pressureDrop() {
        for (RichTextField* field : page()->findChildren<RichTextField*>()) {
            if (field->accessibleName().startsWith(QStringLiteral("Падение давления"))) {
                return field->firstLine();
            }
        }
        ADD_FAILURE() << "no pressure-drop field";
        return {};
    }

    FakeServices fakes;
    MainWindow window{fakes.services};
};

std::string decimal(double value, int digits) {
    std::ostringstream out;
    out.precision(digits);
    out << std::fixed << value;
    return out.str();
}

// Sections over the whole range the page meets: every category with both materials,
// allowable losses left to the category or typed, flows small enough for the smooth-pipe
// friction formula and large enough to leave the series, and sections that fail.
std::vector<Section> generatedSections() {
    std::vector<Section> sections = {
        {0, PipeKind::Steel, "", "", "", "", ""},                     // the start values
        {3, PipeKind::Polyethylene, "", "", "", "", ""},              //
        {0, PipeKind::Steel, "100", "", "", "", ""},                  // Re below 100000
        {1, PipeKind::Polyethylene, "0", "", "", "", ""},             // no flow: the friction factor fails
        {0, PipeKind::Polyethylene, "60000", "", "", "", ""},         // polyethylene's warning band
        {0, PipeKind::Steel, "900000", "", "", "", ""},               // beyond the steel series
        {2, PipeKind::Steel, "", "", "0", "", ""},                    // no length
        {3, PipeKind::Steel, "", "", "", "", "0"},                    // no pressure
        {2, PipeKind::Polyethylene, "1e3", "0.8", "120.5", "40", ""}, // exponent as typed
        {3, PipeKind::Polyethylene, "2500", "0.7", "300", "0.05", "0.6"}, //
    };
    std::mt19937 random(20261213);
    constexpr PipeKind kMaterials[] = {PipeKind::Steel, PipeKind::Polyethylene};
    std::uniform_int_distribution<int> category(0, 3), material(0, 1), coin(0, 1);
    std::uniform_real_distribution<double> flow(5, 8000), density(0.6, 0.85), length(1, 900), loss(10, 250),
        highLoss(0.01, 0.3), pressure(0.15, 1.3);
    for (int i = 0; i < 40; ++i) {
        Section section{category(random),
                        kMaterials[material(random)],
                        decimal(flow(random), 2),
                        decimal(density(random), 3),
                        decimal(length(random), 1),
                        "",
                        ""};
        if (coin(random) == 1) {
            section.allowableLoss =
                section.category == 3 ? decimal(highLoss(random), 4) : decimal(loss(random), 1);
        }
        if (section.category == 3) {
            section.pressure = decimal(pressure(random), 3);
        }
        sections.push_back(section);
    }
    return sections;
}

// The tool's output for the sections, as rows of cells keyed by column name.
std::vector<std::map<std::string, std::string>> toolResults(const std::vector<Section>& sections) {
    std::string table = "category;material;flow;density;length;allowable_loss;pressure\n";
    for (const Section& s : sections) {
        table += std::to_string(s.category) + ";" + (s.material == PipeKind::Steel ? "steel" : "pe") + ";" +
                 s.flow + ";" + s.density + ";" + s.length + ";" + s.allowableLoss + ";" + s.pressure + "\n";
    }
    std::istringstream in(table);
    std::ostringstream out;
    std::ostringstream errors;
    std::ostringstream progressOut;
    tables::ProgressBar progress(progressOut, false, 0,
                                 [] { return std::chrono::steady_clock::time_point{}; });
    batch::SectionColumns columns;
    batch::runTable(in, out, errors, tables::Format::Csv, columns, progress);
    EXPECT_EQ(errors.str(), "");

    std::istringstream written(out.str());
    tables::CsvReader reader(written);
    tables::Record header;
    EXPECT_TRUE(reader.next(header));
    std::vector<std::map<std::string, std::string>> rows;
    tables::Record record;
    while (reader.next(record)) {
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.cells.size(); ++i) {
            std::string cell = record.cells.at(i);
            // The tool writes the table's decimal comma; the page shows points.
            std::replace(cell.begin(), cell.end(), ',', '.');
            row[header.cells[i]] = cell;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CliPageAgreementTest, TheToolShowsWhatTheFreshPageShows) {
    installFontSubstitutes();
    const std::vector<Section> sections = generatedSections();
    const auto results = toolResults(sections);
    ASSERT_EQ(results.size(), sections.size());
    int failed = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        const auto& tool = results[i];
        SCOPED_TRACE("section " + std::to_string(i) + ": category " + std::to_string(section.category) +
                     ", material " + std::string(pipeMaterial(section.material).name) + ", flow '" +
                     section.flow + "'");
        FreshProgram program;
        program.enter(section);
        program.calculate();
        if (!tool.at("error").empty()) {
            ++failed;
            EXPECT_FALSE(program.fakes.boxes.boxes.empty()) << "the tool says: " << tool.at("error");
            continue;
        }
        EXPECT_TRUE(program.fakes.boxes.boxes.empty());
        EXPECT_EQ(program.text(kDesignDiameter).toStdString(), tool.at("design_diameter"));
        EXPECT_EQ(program.text(kStandardDiameter).toStdString(), tool.at("standard_diameter"));
        EXPECT_EQ(program.textStartingWith(QStringLiteral("Удельные потери")).toStdString(),
                  tool.at("specific_loss"));
        EXPECT_EQ(program.rich(kVelocity)->content().toStdString(), tool.at("velocity"));
        EXPECT_EQ(program.rich(kVelocity)->firstLineColour() == kRed,
                  tool.at("velocity_over_limit") == "true");
        EXPECT_EQ(program.rich(kReynolds)->content().toStdString(), tool.at("reynolds"));
        EXPECT_EQ(program.rich(kReynolds)->firstLineColour() == kRed,
                  tool.at("reynolds_over_100000") == "true");
        EXPECT_EQ(program.pressureDrop().toStdString(), tool.at("pressure_drop"));
    }
    // The generated sections must reach both outcomes, or the comparison proves little.
    EXPECT_GE(failed, 5);
    EXPECT_LT(failed, static_cast<int>(sections.size()) / 2);
}

} // namespace
} // namespace gasline::testing
