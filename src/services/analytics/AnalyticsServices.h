/*
 * Abstract interfaces through which the analytics code reaches three services, so that it depends
 * on no concrete implementation. Data flows out through the event calls. Adjust also reports back:
 * the callbacks given in its `Config` at `Start` bring log lines and campaign attributions.
 */
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"

namespace Brimo {

class IUmengBridge {
public:
    virtual ~IUmengBridge() = default;

    virtual void uMenginitOnlineConfig() = 0;
    /// An empty label is none.
    virtual void UmengEvent(const std::string& name, const std::string& label) = 0;
};

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// May be called more than once.
    virtual void Initialize(const std::string& build, const std::string& gameKey,
                            const std::string& secretKey) = 0;
    // The name is the whole event. Callers join its parts beforehand, for example
    // "shop:open:main".
    virtual void NewDesignEvent(const std::string& name) = 0;
};

/// The campaign that brought this installation.
struct KelvorAdjustAttribution {
    std::string trackerToken;
    std::string adgroup;
    std::string creative;
    std::string adid;
    std::string clickLabel;
    std::string network;
    std::string trackerName;

    // These names become the keys of the JSON text that attribution changes are passed on as, so
    // renaming one changes what the receiver reads.
    void DescribeFields(Fields& fields) {
        fields("trackerToken", trackerToken);
        fields("adgroup", adgroup);
        fields("creative", creative);
        fields("adid", adid);
        fields("clickLabel", clickLabel);
        fields("network", network);
        fields("trackerName", trackerName);
    }
};

class IAdjust {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Suppress };

    struct Config {
        bool readImei;
        std::string appToken;
        std::string appSecret;
        Environment environment;
        LogLevel logLevel;
        Callback<const std::string&> onLog;
        Callback<const KelvorAdjustAttribution&> onAttributionChanged;
    };

    virtual ~IAdjust() = default;

    // Takes the configuration by value, so an implementation can keep the callbacks after the
    // caller's copy is gone.
    virtual void Start(Config config) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace Brimo
