#pragma once

// What the game's flows tell analytics about themselves. Events carry these by name.
namespace Brimo {

enum class AccountAction {
    Corruption,
    Conflict,
    CheckConflict,
    CheckConflictCancel,
    ConflictUpdate,
    ConflictUserChange,
    ConflictDeviceChange,
    Update,
    UserChange,
    KeepServer,
    KeepDevice,
    UpdateClose,
    UserChangeClose,
    DeviceChangeClose,
    UpdateApp,
};
enum class LeaderboardSource { LevelInfo, LevelFinish };
enum class BuyLevelAction {
    Confirm,
    BuyButton,
    NotEnoughCoins,
    GetCoinsButton,
    LevelLocked,
    GetSphereButton
};
/// Where what is bought stands relative to the player's progress.
enum class BuyOrder { NextComplete, NextIncomplete, Back, Forward };
enum class BuySphereSource { Shop, ShopHint, Play, PlayHint };
enum class BuySphereAction { Success, NotEnoughCoins };
enum class NotEnoughCoinsSource { BuyLevel, BuySphereShop, BuySpherePlay };
enum class NotEnoughCoinsAction { None, Show, FreeCoins, Get3Stars, BeatYourTime, CoinsShop, Close };
enum class WatchRaceStatus {
    WatchPressed,
    LoadingFailed,
    LoadingCancelled,
    ReplayStarted,
    ExitPressed,
    ReplayFinished
};
enum class IAPSource { User, BuyLevel, BuySphere, NotEnoughCoins };

}  // namespace Brimo
