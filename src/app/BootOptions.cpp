/*
 * Parses the command line with a CLI11 parser built afresh on each call, so no state carries over
 * between calls.
 */
#include "src/app/BootOptions.h"

#include <CLI/CLI.hpp>

namespace Orvik {

std::optional<BootOptions> BootOptions::Parse(const std::vector<std::string>& args) {
    CLI::App parser;
    BootOptions options;
    int index = 0;
    auto* autologin = parser.add_option("--autologin", index, "AutoLogin.")->check(CLI::NonNegativeNumber);
    parser.add_flag("--debugbot", options.DebugBotEnabled, "StartDebugBot.");
    // CLI11 takes the arguments last first, without the program name.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();
    try {
        // A "--help" also ends in ParseError here, so it gives no options either.
        parser.parse(reversed);
    } catch (const CLI::ParseError&) {
        return std::nullopt;
    }
    // `index` is 0 both for "--autologin 0" and for no option at all; the count tells them apart.
    if (autologin->count() > 0) options.AutoLoginUserIndex = index;
    return options;
}

}  // namespace Orvik
