/*
 * Prints an Answer and returns its code, or else plays the game and turns an exception into one
 * line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include "app/Play.h"

int main(int argc, char** argv) {
    const auto parsed = Brimo::Options::Parse(argc, argv);
    if (const auto* answer = std::get_if<Brimo::Options::Answer>(&parsed)) {
        fmt::print(answer->exitCode == 0 ? stdout : stderr, "{}\n", answer->text);
        return answer->exitCode;
    }
    try {
        Brimo::Play(std::get<Brimo::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimo: {}\n", error.what());
        return 1;
    }
}
