#include "network/network_input.h"

namespace gasline::network {

AllowableLoss allowableLossOf(const NetworkSettings& settings) {
    if (settings.pressureClass == NetworkPressure::Low) {
        const double given = settings.allowableLoss.value_or(kDefaultLowAllowableLoss);
        return {.given = given, .givenUnit = allowableLossUnit(settings.pressureClass), .loss = given * 10};
    }
    const double given = settings.allowableLoss.value_or(0);
    return {.given = given, .givenUnit = allowableLossUnit(settings.pressureClass), .loss = given};
}

AllowableLoss serviceAllowableLossOf(const NetworkSettings& settings) {
    const double given = settings.serviceAllowableLoss.value_or(kDefaultServiceAllowableLoss);
    return {.given = given, .givenUnit = allowableLossUnit(NetworkPressure::Low), .loss = given * 10};
}

std::optional<double> internalAllowancePercent(InternalAllowance allowance, double length) {
    switch (allowance) {
    case InternalAllowance::None:
        return std::nullopt;
    case InternalAllowance::InletToRiser:
        return 25;
    case InternalAllowance::Riser:
        return 20;
    case InternalAllowance::FlatPiping:
        break;
    }
    // The code lists flat piping of 1-2, 3-4, 5-7 and 8-12 m; a length between two rows takes
    // the shorter row's, larger, allowance, and one under a metre the first row's.
    struct Row {
        double below;
        double percent;
    };
    constexpr Row kFlatPiping[] = {{3, 450}, {5, 300}, {8, 120}};
    for (const Row& row : kFlatPiping) {
        if (length < row.below) {
            return row.percent;
        }
    }
    return length <= kLongestFlatPiping ? std::optional<double>(50) : std::nullopt;
}

std::vector<SmallestSize> defaultSmallestSizes() {
    using enum SectionPart;
    return {
        {"pe-sdr11", Distribution, "63"},  {"pe-sdr17.6", Distribution, "63"},
        {"steel-vgp", Distribution, "25"}, {"pe-sdr11", Service, "32"},
        {"pe-sdr17.6", Service, "32"},     {"steel-vgp", Service, "20"},
    };
}

std::string_view allowableLossUnit(NetworkPressure pressure) {
    return pressure == NetworkPressure::Low ? "даПа" : "МПа";
}

std::string_view pressureClassName(NetworkPressure pressure) {
    return pressure == NetworkPressure::Low ? "low" : "medium-high";
}

std::optional<NetworkPressure> pressureClassNamed(std::string_view name) {
    for (const NetworkPressure pressure : {NetworkPressure::Low, NetworkPressure::MediumHigh}) {
        if (name == pressureClassName(pressure)) {
            return pressure;
        }
    }
    return std::nullopt;
}

std::string_view pressureClassCaption(NetworkPressure pressure) {
    return pressure == NetworkPressure::Low ? "низкое" : "среднее и высокое";
}

} // namespace gasline::network
