// The gas density belongs to the diameter page's inputs, and the velocity page's pressure
// drop is computed with it: typed on one tab, it counts on the other.
#include "elements/rich_text_field.h"
#include "gui/diameter/diameter_captions.h"
#include "main_window_fixture.h"

#include <QLineEdit>

namespace gasline::testing {
namespace {

class DensityRelayTest : public MainWindowTest {
protected:
    void typeDensity(const QString& text) {
        clickTab(kDiameterTab);
        typeOver(*control<QLineEdit>(diameterPage(), kDensity), text);
    }
    // Calculate on the velocity tab; the newest pressure drop it shows.
    QString velocityPressureDrop() {
        clickTab(kVelocityTab);
        clickCalculate();
        return control<RichTextField>(velocityPage(), kPressureDrop)->firstLine();
    }
};

TEST_F(DensityRelayTest, DensityTypedOnTheDiameterPageChangesTheVelocityPagesPressureDrop) {
    // ΔP = 626.1·λ·Q²·ρ·L/(d/10)⁵ with the start flow, length and diameter: it follows ρ.
    const struct {
        const char* density;
        const char* pressureDrop;
    } rows[] = {{"0.8", "48.311889"}, {"1.2", "72.467834"}, {"0.72", "43.4807"}};
    EXPECT_EQ(velocityPressureDrop(), QStringLiteral("43.4807"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.density);
        typeDensity(QString::fromUtf8(row.density));
        EXPECT_EQ(velocityPressureDrop(), QString::fromUtf8(row.pressureDrop));
    }
    EXPECT_TRUE(fakes.boxes.boxes.empty());
}

} // namespace
} // namespace gasline::testing
