#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gasline {

// Why an input cannot be taken: a file, a table, a network or a save. Everything that reads
// or checks input reports its faults this way, all it finds at once where it can.
struct Fault {
    std::size_t line = 0; // the input line it is about, from 1; 0: the input as a whole
    std::string message;  // in Russian, without the line

    // "строка 5: …" when it has a line, the message alone otherwise.
    std::string text() const;

    bool operator==(const Fault&) const = default;
};

// The value an input gave, or the faults that kept it from giving one (at least one).
template <class T> class Checked {
public:
    Checked(T value) : state_(std::move(value)) {}
    Checked(Fault fault) : state_(std::vector<Fault>{std::move(fault)}) {}
    Checked(std::vector<Fault> faults) : state_(std::move(faults)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    // Empty when it holds a value.
    const std::vector<Fault>& faults() const;

private:
    std::variant<T, std::vector<Fault>> state_;
};

// What an action that gives nothing back holds when it succeeded.
struct Done {};

template <class T> const std::vector<Fault>& Checked<T>::faults() const {
    static const std::vector<Fault> none;
    const auto* faults = std::get_if<std::vector<Fault>>(&state_);
    return faults != nullptr ? *faults : none;
}

// The faults' texts, one per line, without a newline after the last: a message of its own, as
// a box or one fault shows it.
std::string faultText(const std::vector<Fault>& faults);
// The faults of an input inside another (a file, a project's catalogue) as one fault of the
// outer, `name: строка 3: …`, one line per fault: their lines are not the outer input's.
Fault faultWithin(std::string_view name, const std::vector<Fault>& faults);

} // namespace gasline
