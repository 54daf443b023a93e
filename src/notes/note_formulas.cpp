/*
 * Writes each step of a section's calculation as one line of the note's plain-text notation: the
 * formula, then the section's numbers put in, then the result. Exponents are written with `sup`,
 * inputs through `plainText`, and results through `fixedText(…, 2)`; `noteText` later sets the
 * dots as commas. Diameters arrive in mm and are shown in cm, dividing by 10, except in the
 * velocity, which divides by 1000 for metres. Every function is independent, holds no state and
 * recomputes nothing: each result is shown as given.
 */
#include "notes/note_formulas.h"

#include "engineering/figure_text.h"
#include "notes/note_document.h"

namespace gasline::notes {

namespace {

std::string n(double value) {
    return plainText(value);
}

} // namespace

std::string reynoldsLine(double flow, double diameterMm, double viscosity, double reynolds) {
    // A 100 mm diameter is written as 10, in cm.
    return "Re = Q/(9π·d·ν) = " + n(flow) + "/(9π·" + n(diameterMm / 10) + "·" + n(viscosity) +
           ") = " + fixedText(reynolds, 2);
}

std::string regimeReasoning(double reynolds, const codecheck::Friction& friction, double roughness,
                            double diameterMm) {
    using namespace codecheck;
    const std::string re = "Re = " + fixedText(reynolds, 2);
    // The branch follows `friction.regime`, not `reynolds`; the limits 2000, 4000 and 23 are fixed
    // text.
    if (friction.regime == FlowRegime::Laminar) {
        return re + " ≤ 2000: режим ламинарный";
    }
    if (friction.regime == FlowRegime::Critical) {
        return "2000 < " + re + " ≤ 4000: режим критический";
    }
    const std::string rn = "Re·n/d = " + fixedText(reynolds, 2) + "·" + n(roughness) + "/" +
                           n(diameterMm / 10) + " = " + fixedText(friction.roughnessReynolds, 2);
    if (friction.regime == FlowRegime::Rough) {
        return re + " > 4000, " + rn + " ≥ 23: режим шероховатый";
    }
    // Any regime other than the three above is reasoned as smooth; ≤ or > is chosen by comparing
    // `reynolds` with `codecheck::kBlasiusLimit`.
    return re + " > 4000, " + rn + " < 23: режим гидравлически гладкий, Re " +
           (reynolds <= kBlasiusLimit ? "≤" : ">") + " 100000";
}

std::string lambdaFormula(double reynolds, const codecheck::Friction& friction, double roughness,
                          double diameterMm, const std::string& lambdaText) {
    const std::string re = fixedText(reynolds, 2);
    // `lambdaText` ends the line as given, so it reads exactly like λ in the note's table.
    const std::string lambda = " = " + lambdaText;
    switch (friction.regime) {
    case FlowRegime::Laminar:
        return "λ = 64/Re = 64/" + re + lambda;
    case FlowRegime::Critical:
        return "λ = 0.0025·Re" + sup("0.333") + " = 0.0025·" + re + sup("0.333") + lambda;
    case FlowRegime::Smooth:
        // Smooth flow up to `kBlasiusLimit` uses 0.3164/Re^0.25; above it, the lg formula.
        return reynolds <= codecheck::kBlasiusLimit
                   ? "λ = 0.3164/Re" + sup("0.25") + " = 0.3164/" + re + sup("0.25") + lambda
                   : "λ = 1/(1.82·lg Re − 1.64)" + sup("2") + " = 1/(1.82·lg " + re + " − 1.64)" + sup("2") +
                         lambda;
    case FlowRegime::Rough:
        return "λ = 0.11·(n/d + 68/Re)" + sup("0.25") + " = 0.11·(" + n(roughness) + "/" +
               n(diameterMm / 10) + " + 68/" + re + ")" + sup("0.25") + lambda;
    }
    // Reached only for a `regime` value outside the four cases, which gives an empty line.
    return {};
}

std::string designLengthLine(double length, double allowancePercent, double designLength) {
    return "l = L·(1 + a/100) = " + n(length) + "·(1 + " + n(allowancePercent) +
           "/100) = " + fixedText(designLength, 2) + " м";
}

std::string frictionDropLine(NetworkPressure pressureClass, const std::string& lambda, double flow,
                             double density, double designLength, double diameterMm,
                             const std::string& drop) {
    const std::string formulaTail = "λ·Q" + sup("2") + "·ρ·l/d" + sup("5");
    const std::string tail = lambda + "·" + n(flow) + sup("2") + "·" + n(density) + "·" +
                             fixedText(designLength, 2) + "/" + n(diameterMm / 10) + sup("5");
    // Only `Low` gives the ΔP form; every other pressure class gets the form with squared
    // pressures.
    if (pressureClass == NetworkPressure::Low) {
        return "ΔP = 626.1·" + formulaTail + " = 626.1·" + tail + " = " + drop;
    }
    // `sup("−4")` comes already braced, so its Unicode minus is kept as written.
    return "P₁" + sup("2") + " − P₂" + sup("2") + " = 1.2687·10" + sup("−4") + "·" + formulaTail +
           " = 1.2687·10" + sup("−4") + "·" + tail + " = " + drop;
}

std::string velocityLine(double flow, double diameterMm, double velocity) {
    // The diameter goes into metres, so 100 mm is 0.1; the 3600 in the formula turns the hourly
    // flow into the м/с of the result.
    return "v = Q/(π·d" + sup("2") + "/4·3600) = " + n(flow) + "/(π·" + n(diameterMm / 1000) + sup("2") +
           "/4·3600) = " + fixedText(velocity, 2) + " м/с";
}

} // namespace gasline::notes
