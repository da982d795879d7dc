/*
 * Logs the online parameters and takes the death counts from a JSON text. Init only reads and
 * logs, so it changes no setting. ParseAPPOnlineParam reads both counts as text, parses them, and
 * writes them to TamselUtilsTools, where they stay as shared values.
 */
#include "services/StaticOnlineParams.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/TamselUtilsTools.h"
#include "services/KelvorUtils.h"

namespace Brimo::StaticOnlineParams {

void Init() {
    // This list is kept by hand: a parameter added to the header is logged only if it is added
    // here too.
    constexpr KelvorOnlineParam all[]{Intersitial_CD,
                                      Intersitial_ClickCountCD_BeforeRate,
                                      Intersitial_ClickCountCD_AfterRate,
                                      Intersitial_PatienceTime,
                                      CROSS_SWITCH,
                                      CROSS_URL,
                                      GET_MOREGAMES,
                                      Advrecovery,
                                      InersitialAdSwitch,
                                      NativeAdSwitch,
                                      DeathsCount1,
                                      DeathsCount2,
                                      FreeHintRetryCount,
                                      FreeSkipRetryCount,
                                      CrossCatAdd};
    Log::Info("Static Online Params");
    if (KelvorUtils::IsCN()) Log::Info("is cn : {}", NativeAdSwitch.DefaultValue);
    Log::Info("InitAllParams ———————————— count :{}", std::size(all));
    for (const KelvorOnlineParam& param : all) {
        Log::Info("initAllParams onlineValue :{}, onlineKey :{}", KelvorUtils::OnlineStringParam(param.Key),
                  param.Key);
    }
}

void ParseAPPOnlineParam(const std::string& extraData) {
    Log::Info("[StaticOnlineParams] ParseAPPOnlineParam:{}", Strings::Excerpt(extraData));
    // Both counts are read the same way, with the parameter's own default handed along to the JSON
    // reader.
    const auto read = [&](KelvorOnlineParam param) {
        return TamselUtilsTools::ParseJsonParamDataWithNoExtra(extraData, param.Key, param.DefaultValue);
    };
    const std::string firstText = read(DeathsCount1);
    const std::string secondText = read(DeathsCount2);
    Log::Info("拿到的参数 deathcount1 : {} , deathcount2 : {}", Strings::Excerpt(firstText),
              Strings::Excerpt(secondText));

    const std::optional<int> first = Strings::ParseInt(firstText);
    const std::optional<int> second = Strings::ParseInt(secondText);
    // Both texts are parsed before either count is written, so the pair changes together or not at
    // all. With "4" and "x", the 4 is dropped too and both earlier counts stay.
    if (!first || !second)
        return Log::Error("The death counts \"{}\" and \"{}\" are not both integers",
                          Strings::Excerpt(firstText), Strings::Excerpt(secondText));
    TamselUtilsTools::DeathsCount01 = *first;
    TamselUtilsTools::DeathsCount02 = *second;
}

}  // namespace Brimo::StaticOnlineParams
