/*
 * Runs every fuzz target over its seeds as an ordinary test, with one test instance for each
 * target.
 */
#include <gtest/gtest.h>

#include "fuzz/targets/FuzzTarget.h"

namespace Brimo {
namespace {

class ReplayTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(ReplayTest, NoStoredInputFindsAFault) {
    Sandbox sandbox;
    const FuzzTarget::Inputs seeds = GetParam().Seeds(sandbox);
    // Without seeds the loop below would pass without having checked anything.
    EXPECT_FALSE(seeds.empty());
    for (const auto& [name, input] : seeds) EXPECT_NO_THROW(GetParam().Run(sandbox, input)) << name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReplayTest, testing::ValuesIn(FuzzTarget::All()),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace Brimo
