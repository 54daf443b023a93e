// The section model against the diameter page driven through its widgets: on thousands of
// generated sections the page shows exactly the texts, colours and boxes the model computes,
// and leaves every field the model did not compute as it was.
#include "diameter_page_driver.h"
#include "engineering/code_check_text.h"
#include "engineering/section_calculation.h"
#include "formula/number_text.h"
#include "gui/support/history_lines.h"

#include <cmath>
#include <random>
#include <set>

namespace gasline::testing {
namespace {

// The material list left alone, then each of its materials.
const std::optional<PipeKind> kMaterialChoices[] = {std::nullopt, PipeKind::Steel, PipeKind::Polyethylene};

// A numeric field as the user leaves it: its text, and the last complete number it held,
// which is what the shared value fed by the field keeps.
struct TypedField {
    // Points at one of the caption constants, which the driver uses to find the field; the
    // constants live for the whole program, so the pointer never dangles.
    const QString* name;
    std::string text;
    // Changed only when the text is a valid number, so emptying the field or typing an unusable
    // text keeps the previous number here. This is what the model receives as sharedDensity and
    // sharedLength.
    TData lastNumber;

    // Only a text classified as Valid becomes a real; any other text gives an empty TData, which
    // the model then has to handle as such.
    TData value() const {
        return classifyFieldText(text) == FieldText::Valid ? TData::real(textToReal(text)) : TData{};
    }
};

// Number texts around the places where the page's behaviour changes, plus plain and
// unusable ones.
class SectionGenerator {
public:
    explicit SectionGenerator(unsigned seed) : random_(seed) {}

    // One pick in six each gives zero, a negative flow and an empty field, and the other three
    // picks give a usable positive flow.
    std::string flow() {
        switch (pick(6)) {
        case 0:
            return "0";
        case 1:
            return "-" + positive(1, 5000);
        case 2:
            return ""; // emptied: the design diameter reads 0 for it
        default:
            return positive(0.5, 250000);
        }
    }
    // One pick in ten is a special text instead of a plausible density; length, allowable loss and
    // pressure below follow the same rule.
    std::string density() { return pick(10) == 0 ? special() : positive(0.3, 1.5); }
    std::string length() { return pick(10) == 0 ? special() : positive(1, 3000); }
    // The medium/high-pressure category needs an allowable loss on a far smaller scale than the
    // low-pressure ones, so the range follows the category.
    std::string allowableLoss(bool mediumHigh) {
        return pick(10) == 0 ? special() : mediumHigh ? positive(0.01, 0.6) : positive(5, 400);
    }
    std::string pressure() { return pick(10) == 0 ? special() : positive(0.11, 1.3); }

    // Uniform over 0 to n-1 inclusive, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    // Log-uniform between the bounds, as a number text of 2 to 9 significant digits.
    std::string positive(double low, double high) {
        // Drawing the exponent uniformly makes each decade equally likely, so small flows come up
        // as often as large ones across the 0.5 to 250000 range.
        const double x =
            std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random_));
        const int digits = 2 + pick(8);
        // Scales x so that exactly digits significant figures stay before the decimal point. For x
        // = 1234.567 and 3 digits: floor(log10 x) = 3, so scale = 10^(3-1-3) = 0.1. Then
        // round(123.4567) / 0.1 = 1230.
        const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(x))));
        return realToText(std::round(x * scale) / scale);
    }
    std::string special() {
        // Zero, a negative, an empty field, a tiny value and a large one, which are the texts that
        // push the calculation into its failure paths.
        static const char* const kSpecial[] = {"0", "-1", "", "0.000001", "100000"};
        return kSpecial[pick(5)];
    }

    // Seeded by the caller, so a run repeats the same sequence and a failure can be reproduced
    // from its trace.
    std::mt19937 random_;
};

class DiameterDifferentialTest : public ::testing::Test {
protected:
    // Types into the page and mirrors that text in the field record, so that what the model
    // receives and what the page holds stay in step.
    void retype(DiameterPageDriver& driver, TypedField& field, const std::string& text) {
        driver.retype(*field.name, QString::fromStdString(text));
        field.text = text;
        if (field.value().kind() == DataKind::Real) {
            field.lastNumber = field.value();
        }
    }

    // One model serves every page and round of a test, since the fixture is created once per
    // TEST_F.
    DiameterCalculation model;
};

// The nine things the page shows that a calculation may change, taken as a snapshot so that before
// and after can be compared.
struct Shown {
    QString coefficientA, specificLoss, designDiameter, standardDiameter;
    QString velocity, reynolds, pressureDrop;
    QColor velocityColour, reynoldsColour;

    static Shown of(DiameterPageDriver& d) {
        return {d.text(QStringLiteral("категория сети (A)")),
                d.text(kSpecificLoss),
                d.text(kDesignDiameter),
                d.text(kStandardDiameter),
                d.rich(kVelocity)->content(),
                d.rich(kReynolds)->content(),
                d.rich(kPressureDrop)->content(),
                d.rich(kVelocity)->firstLineColour(),
                d.rich(kReynolds)->firstLineColour()};
    }
};

QString text(const std::string& s) {
    return QString::fromStdString(s);
}
QColor colour(const RoundedResult& r) {
    return r.overLimit ? kRed : kBlack;
}

// What the page must show after a calculation, from what it showed before and the model's result.
Shown expectedAfter(const Shown& before, const DiameterResult& r) {
    // Starts from what was shown, so every field the model does not compute is expected to keep
    // its earlier text and colour.
    Shown e = before;
    e.coefficientA = text(r.coefficientA);
    if (r.specificLoss) {
        e.specificLoss = text(*r.specificLoss);
    }
    // Without a design diameter only A and the specific loss change; nothing derived is expected
    // to move.
    if (!r.designDiameter) {
        return e;
    }
    e.designDiameter = text(r.designDiameterText);
    // Any other StandardSize outcome leaves the earlier standard diameter in place.
    if (r.standardSize == StandardSize::Size || r.standardSize == StandardSize::Warning) {
        e.standardDiameter = text(r.standardDiameter);
    }
    if (r.velocity) {
        e.velocity = text(r.velocity->text);
        e.velocityColour = colour(*r.velocity);
    }
    if (r.flow && r.flow->reynolds) {
        e.reynolds = text(r.flow->reynolds->text);
        e.reynoldsColour = colour(*r.flow->reynolds);
    }
    if (r.flow && r.flow->pressureDrop) {
        // The pressure-drop field keeps earlier lines and puts the new value on top. After a good
        // calculation it reads "43.4807\n0"; an identical second one gives "43.4807\n43.4807\n0".
        e.pressureDrop = addedOnTop(text(realToText(*r.flow->pressureDrop)), before.pressureDrop);
    }
    return e;
}

void expectShown(const Shown& actual, const Shown& expected) {
    EXPECT_EQ(actual.coefficientA, expected.coefficientA);
    EXPECT_EQ(actual.specificLoss, expected.specificLoss);
    EXPECT_EQ(actual.designDiameter, expected.designDiameter);
    EXPECT_EQ(actual.standardDiameter, expected.standardDiameter);
    EXPECT_EQ(actual.velocity, expected.velocity);
    EXPECT_EQ(actual.velocityColour, expected.velocityColour);
    EXPECT_EQ(actual.reynolds, expected.reynolds);
    EXPECT_EQ(actual.reynoldsColour, expected.reynoldsColour);
    EXPECT_EQ(actual.pressureDrop, expected.pressureDrop);
}

// Keeps the model's order of boxes; ErrorTitle::Page maps to kPageError and every other title to
// kResultsError.
std::vector<std::string> titlesOf(const std::vector<ErrorTitle>& boxes) {
    std::vector<std::string> titles;
    for (ErrorTitle title : boxes) {
        titles.push_back(title == ErrorTitle::Page ? kPageError : kResultsError);
    }
    return titles;
}

// Checks every box's text, then clears the record so the next round compares only its own boxes.
std::vector<std::string> recordedTitles(DiameterPageDriver& driver) {
    std::vector<std::string> titles;
    for (const RecordedBox& box : driver.fake.boxes.boxes) {
        EXPECT_EQ(box.text, kCheckInput);
        titles.push_back(box.title);
    }
    driver.fake.boxes.boxes.clear();
    return titles;
}

// One page per category and material, each calculated again and again on changing inputs:
// what it shows must follow the model whatever it showed before.
TEST_F(DiameterDifferentialTest, ThePageShowsWhatTheModelComputes) {
    SectionGenerator generate(20261213);
    constexpr int kRounds = 220;
    // What the generated sections reached, to see that they cover every kind of outcome.
    std::set<StandardSize> sizes;
    std::set<std::pair<bool, bool>> colours; // velocity over its limit, Reynolds number over 100000
    // Category -1 leaves the category list alone; the others are chosen by index up to
    // MediumHighPressure.
    for (int category = -1; category <= MediumHighPressure; ++category) {
        for (const std::optional<PipeKind> material : kMaterialChoices) {
            DiameterPageDriver driver;
            if (category >= 0) {
                driver.chooseCategory(category);
            }
            if (material) {
                driver.chooseMaterial(*material);
            }
            // Choosing can already raise boxes, so they are dropped to keep them from counting
            // against the first calculation.
            driver.fake.boxes.boxes.clear();
            const bool mediumHigh = category == MediumHighPressure;
            // These start texts must match what a fresh page holds. The allowable loss is read
            // from the page instead because it follows the chosen category.
            TypedField flow{&kFlow, "1144", TData::real(1144)};
            TypedField density{&kDensity, "0.72", TData::real(0.72)};
            TypedField length{&kLength, "41", TData::real(41)};
            TypedField allowableLoss{&kAllowableLoss, driver.text(kAllowableLoss).toStdString(), {}};
            allowableLoss.lastNumber = allowableLoss.value();
            TypedField pressure{&kPressure, "0.325", TData::real(0.325)};
            int withResults = 0;
            for (int round = 0; round < kRounds; ++round) {
                retype(driver, flow, generate.flow());
                if (generate.pick(3) == 0) {
                    retype(driver, density, generate.density());
                }
                if (generate.pick(3) == 0) {
                    retype(driver, length, generate.length());
                }
                if (generate.pick(3) == 0) {
                    retype(driver, allowableLoss, generate.allowableLoss(mediumHigh));
                }
                // Pressure is changed only on pages where a category was chosen.
                if (category >= 0 && generate.pick(4) == 0) {
                    retype(driver, pressure, generate.pressure());
                }
                SCOPED_TRACE(::testing::Message()
                             << "category " << category << ", material '" << materialName(material)
                             << "', flow '" << flow.text << "', density '" << density.text << "', length '"
                             << length.text << "', allowable loss '" << allowableLoss.text << "', pressure '"
                             << pressure.text << "'");
                const DiameterResult expected = model.calculate({
                    .category = category,
                    .material = material,
                    .flow = flow.value(),
                    .density = density.value(),
                    .length = length.value(),
                    .allowableLoss = allowableLoss.value(),
                    .pressure = pressure.value(),
                    .sharedDensity = density.lastNumber,
                    .sharedLength = length.lastNumber,
                });
                // Needed because the expectation is built on what the page showed before
                // Calculate.
                const Shown before = Shown::of(driver);
                driver.calculate();
                expectShown(Shown::of(driver), expectedAfter(before, expected));
                EXPECT_EQ(recordedTitles(driver), titlesOf(expected.boxes));
                // Stopping at the first mismatch keeps one wrong path from repeating through
                // thousands of rounds.
                if (HasFailure()) {
                    return; // one mismatch says enough
                }
                // Coverage is recorded only from rounds that matched.
                sizes.insert(expected.standardSize);
                if (expected.velocity && expected.flow->reynolds) {
                    colours.insert({expected.velocity->overLimit, expected.flow->reynolds->overLimit});
                }
                withResults += expected.flow && expected.flow->pressureDrop ? 1 : 0;
            }
            if (category >= 0 && material) {
                // Each category with each material reaches full results as well as failures.
                EXPECT_GT(withResults, kRounds / 8);
                EXPECT_LT(withResults, kRounds * 9 / 10);
            }
        }
    }
    // Every StandardSize outcome must have occurred, and every pairing of the two over-limit
    // flags.
    EXPECT_EQ(sizes.size(), 5u);
    EXPECT_EQ(colours.size(), 4u);
}

// The contract the batch tool relies on: a freshly started page, the category and material
// chosen, the inputs typed and Calculate pressed once shows what calculateFresh returns.
TEST_F(DiameterDifferentialTest, AFreshPageShowsWhatCalculateFreshReturns) {
    SectionGenerator generate(7);
    SectionCalculator calculator;
    for (int category = -1; category <= MediumHighPressure; ++category) {
        for (const std::optional<PipeKind> material : kMaterialChoices) {
            for (int round = 0; round < 12; ++round) {
                SectionInput input{.category = category, .material = material};
                std::string flowText = generate.flow();
                // An empty flow cannot be expressed as a real in SectionInput, so the page default
                // is typed instead.
                if (flowText.empty()) {
                    flowText = "1144";
                }
                input.flow = textToReal(flowText);
                // Rounds 0, 3, 6 and 9 use length 0, so failures of the fresh calculation are
                // covered as well.
                const std::string lengthText = round % 3 == 0 ? "0" : "41";
                input.length = textToReal(lengthText);
                std::string lossText;
                // Odd rounds type a loss, for example round 3 gives 0.3 at medium/high pressure
                // and 45 otherwise. Even rounds leave the page's own loss in place and
                // input.allowableLoss unset.
                if (round % 2 == 1) {
                    lossText = realToText(category == MediumHighPressure ? 0.1 * round : 15.0 * round);
                    input.allowableLoss = textToReal(lossText);
                }
                SCOPED_TRACE(::testing::Message()
                             << "category " << category << ", material '" << materialName(material)
                             << "', flow " << flowText << ", length " << lengthText << ", loss " << lossText);

                DiameterPageDriver driver;
                driver.chooseCategory(category);
                if (material) {
                    driver.chooseMaterial(*material);
                }
                driver.retype(kFlow, QString::fromStdString(flowText));
                driver.retype(kLength, QString::fromStdString(lengthText));
                if (!lossText.empty()) {
                    driver.retype(kAllowableLoss, QString::fromStdString(lossText));
                }
                // Only the boxes raised by Calculate itself are compared.
                driver.fake.boxes.boxes.clear();
                driver.calculate();

                const SectionTexts texts = calculator.calculateFresh(input);
                // On an error the contract asks only for some box; the texts are not compared.
                if (!texts.error.empty()) {
                    EXPECT_FALSE(driver.fake.boxes.boxes.empty()) << texts.error;
                    continue;
                }
                EXPECT_TRUE(driver.fake.boxes.boxes.empty());
                EXPECT_EQ(driver.text(kDesignDiameter), text(texts.designDiameter));
                EXPECT_EQ(driver.text(kStandardDiameter), text(texts.standardDiameter));
                EXPECT_EQ(driver.rich(kVelocity)->content(), text(texts.velocity));
                EXPECT_EQ(driver.rich(kVelocity)->firstLineColour(), texts.velocityOverLimit ? kRed : kBlack);
                EXPECT_EQ(driver.rich(kReynolds)->content(), text(texts.reynolds));
                EXPECT_EQ(driver.rich(kReynolds)->firstLineColour(),
                          texts.reynoldsOver100000 ? kRed : kBlack);
                // Only the first line is compared, since the pressure-drop field stacks new
                // results on top of earlier lines.
                EXPECT_EQ(driver.rich(kPressureDrop)->firstLine(), text(texts.pressureDrop));
                EXPECT_EQ(driver.text(kSpecificLoss), text(texts.specificLoss));
                // The numeric standard diameter must agree with its text.
                EXPECT_EQ(textToReal(texts.standardDiameter), texts.standardDiameterMm);
            }
        }
    }
}

} // namespace
} // namespace gasline::testing
