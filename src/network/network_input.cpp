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
