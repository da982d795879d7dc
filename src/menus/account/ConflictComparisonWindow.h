#pragma once

#include <array>

#include "economy/EconomyConfig.h"
#include "engine/platform/DateTime.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class Sprite;
class UICoins;

/// What a player needs to know of a saved game to tell it from another.
struct ProgressSummary {
    DateTime time;  ///< Local.
    std::string name;
    int level = 0;  ///< How many are owned.
    int coins = 0;
    /// By tier; `none` where it is not owned.
    std::array<DuravOdadidModels, EconomyConfig::sphereTiersCount> spheres{};
};

/// Shows the progress on this device beside that on the server. No button hides it.
class ConflictComparisonWindow : public UIWindowScreen {
public:
    struct Block {
        Ref<Text> dateLabel;
        Ref<Text> playerNameLabel;
        Ref<Text> levelLabel;
        Ref<UICoins> coinsDisplay;
        std::array<Ref<Image>, EconomyConfig::sphereTiersCount> spheresImages;
    };

    /// By `DuravOdadidModels`.
    std::vector<std::shared_ptr<Sprite>> spritesDuravOdadidModels;
    Block server;
    Block device;

    void SetInventoryDetails(const ProgressSummary& onDevice, const ProgressSummary& onServer);

protected:
    void Init() override;

    Callback<> OnCancel;

private:
    void Fill(const Block& block, const ProgressSummary& progress) const;
};

/// The user who is signed in has another account than the one that was played here.
class ConflictUserChangeWindow : public ConflictComparisonWindow {
public:
    Ref<UIButton> buttonOk;
    Ref<UIButton> buttonAccount;

    void SetListeners(Callback<> onOk, Callback<> onAccount, Callback<> onCancel);

private:
    void Init() override;

    Callback<> OnOk;
    Callback<> OnAccount;
};

/// This device is new to an account that has progress already.
class ConflictDeviceChangeWindow : public ConflictComparisonWindow {
public:
    Ref<UIButton> buttonKeepServer;
    Ref<UIButton> buttonKeepDevice;

    void SetListeners(Callback<> onKeepServer, Callback<> onKeepDevice, Callback<> onCancel);

private:
    void Init() override;

    Callback<> OnKeepServer;
    Callback<> OnKeepDevice;
};

}  // namespace Brimo
