// The clock-seeded generator and the unbiased draw of one letter.
#include "Trekking.h"

#include <chrono>

namespace quorvant {

void KlokTrekking::Herzaai() {
    // Nanosecond clock plus a running number: two series started within one clock
    // tick still get different seeds.
    const auto nu = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto klok = static_cast<std::uint64_t>(nu);
    ++reeksnummer_;
    std::seed_seq zaad{static_cast<std::uint32_t>(klok), static_cast<std::uint32_t>(klok >> 32),
                       static_cast<std::uint32_t>(reeksnummer_),
                       static_cast<std::uint32_t>(reeksnummer_ >> 32)};
    generator_.seed(zaad);
}

int KlokTrekking::Trek() { return TrekTwaalf(generator_); }

int TrekTwaalf(std::mt19937_64& generator) {
    constexpr std::uint64_t grens =
        std::mt19937_64::max() - (std::mt19937_64::max() % AantalLetters + 1) % AantalLetters;
    std::uint64_t waarde = 0;
    do {
        waarde = generator();
    } while (waarde > grens);
    return static_cast<int>(waarde % AantalLetters);
}

LetterCode TrekCode(Trekking& trekking) {
    trekking.Herzaai();
    LetterCode code{};
    for (auto& letter : code) {
        letter = static_cast<Letter>(EersteLetter + trekking.Trek());
    }
    return code;
}

}  // namespace quorvant
