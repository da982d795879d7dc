#pragma once

#include <chrono>
#include <filesystem>

#include "engine/core/Shapes.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "foundation/util/ColorUtils.h"
#include "foundation/util/FloatExtensions.h"
#include "foundation/util/GeometryUtils.h"
#include "foundation/util/UtilsOld.h"

/// The previous version's helpers, less the few that today's steering shares: those are in `foundation`.
namespace Brimo::UtilsOld {

// Devices, told apart by the shape of their screen.

inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kIphone = "iphone";
inline constexpr std::string_view kIpad = "ipad";
inline constexpr std::string_view kIphone5 = "iphone5";
inline constexpr float ipadRatio = 1.3333334f;
inline constexpr float iphoneRatio = 1.5f;
inline constexpr float iphone5Ratio = 1.775f;
inline constexpr float iphone5Ratio169 = 1.7777778f;
inline constexpr float ipadDPI = 130.0f;

std::string_view getDeviceType();
bool isRetinaDevice();
bool isHighResDevice();
/// 160 when the screen reports nonsense.
float GetDPI();
inline float GetDPIratio() {
    return GetDPI() / ipadDPI;
}

/// Such as "~ipad@2x".
std::string getFileNameDeviceSuffix();
std::string stripFileNameDeviceSuffix(std::string fileName);
std::string stripFileNameMultiplierDeviceSuffix(std::string fileName);
std::string NO_USE_getFileNameMultiplierDeviceSuffix();

// The first finger or, without one, a mouse button.

enum class TouchState { unknown = -1, touchNone, touchBegin, touchMove, touchEnd };

/// The points p with dot(normal, p) = dot(normal, point).
struct Plane {
    Vec3 normal;
    Vec3 point;

    /// Negative when the plane is behind the ray, 0 when it runs alongside.
    float DistanceAlong(const Ray& ray) const;
};

inline Vec3 vector2ToVector3(Vec2 v) {
    return {v, 0.0f};
}
TouchState getTouchState(int mouseButton);
Vec2 getTouchPositionVector2(int mouseButton);
inline Vec3 getTouchPositionVector3(int mouseButton) {
    return vector2ToVector3(getTouchPositionVector2(mouseButton));
}
int getTouchCount();
std::optional<Touch> getTouchForFingerId(int fingerId);
Vec3 getScreenPointOnPlane(Vec2 scrPoint, const Plane& plane, const Camera& cam);

// Colours.

/// A colour that would go past white stays as it is.
Color lightenColor(Color col, float amount);
inline Color DesaturateColor(Color col, float amount) {
    return ColorUtils::Desaturate(col, amount);
}
inline Color ColorFromHSV(float h, float s, float v, float a) {
    return ColorUtils::FromHSV(h, s, v, a);
}
using ColorUtils::SetAlpha;
inline int ColorToInt(Color32 colorRGB) {
    return ColorUtils::ToInt(colorRGB);
}
inline Color32 IntToColor(int colorINT) {
    return ColorUtils::FromInt(colorINT);
}
inline std::string ColorToHex(Color32 color) {
    return ColorUtils::ToHex(color);
}
/// None, with a warning, unless the text begins with RRGGBB.
std::optional<Color32> HexToColor(std::string_view hex);

// Numbers and their texts. A piece of a text that is no number throws `DataError`.

inline float RoundFloat(float number, int decimals) {
    return Round_(number, decimals);
}
inline Vec3 RoundVector3(Vec3 vector, int decimals) {
    return Round_(vector, decimals);
}
/// To steps of 1 / (10 * zecimals); 0 gives a warning, and no rounding.
float roundZecimals(float number, int zecimals);
Vec3 roundZecimals(Vec3 vector, int zecimals);
Vec3 ClampVector3(Vec3 vector, Vec3 minim, Vec3 maxim);
/// "x;y;z" and "w;x;y;z".
std::string Vector3ToString(Vec3 vector, int decimals);
std::string QuaternionToString(Quat quaternion, int decimals);
/// The wrong number of pieces is logged, and gives zero or the identity.
Vec3 StringToVector3(std::string_view text);
Quat StringToQuaternion(std::string_view text);

struct SplitTime {
    int minutes;
    int seconds;
    int hundreds;
};
SplitTime GetSplitedTime(float time);

using TimeSpan = std::chrono::milliseconds;
/// "days,hours,minutes,seconds", and the milliseconds if there are any.
std::string EncodeTimeSpan(TimeSpan span);
/// None for fewer than four pieces.
std::optional<TimeSpan> DecodeTimeSpan(std::string_view encoded);
std::string EncodeTimeSpanList(const std::vector<TimeSpan>& list, char separator);
/// False when a span was skipped; `list` gets the others.
bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& list, char separator);

// Boxes and rays.

/// Turns a box of whole sizes by quarters, and shifts it by half a unit if that keeps it on the grid.
Bounds Rotate90Bounds(const Bounds& bounds, Vec3 toRotate);
inline float DistanceToRay(Vec3 X0, const Ray& ray) {
    return GeometryUtils::GetDistanceToRay(X0, ray);
}
inline float GetBoundsDiagonal(const Bounds& bounds) {
    return Math::Length(bounds.Size());
}
bool AreEqualBounds(const Bounds& a, const Bounds& b);
inline Bounds CopyOfBounds(const Bounds& bounds) {
    return bounds;
}

enum class Axis { X, Y, Z };
/// Left is the low face of the other box and right the high one; in and out say on which side of it.
enum class Alignment { LeftOut, LeftIn, Center, RightIn, RightOut };
/// Where the centre of `align` goes to sit against `alignTo` along one axis.
Vec3 GetPositionAlign(Axis axis, Alignment mode, const Bounds& align, const Bounds& alignTo);
template <Axis axis, Alignment mode>
Vec3 GetPositionAlign(const Bounds& align, const Bounds& alignTo) {
    return GetPositionAlign(axis, mode, align, alignTo);
}

inline constexpr auto& GetPositionAlignXLeftOut = GetPositionAlign<Axis::X, Alignment::LeftOut>;
inline constexpr auto& GetPositionAlignXLeftIn = GetPositionAlign<Axis::X, Alignment::LeftIn>;
inline constexpr auto& GetPositionAlignXCenter = GetPositionAlign<Axis::X, Alignment::Center>;
inline constexpr auto& GetPositionAlignXRightIn = GetPositionAlign<Axis::X, Alignment::RightIn>;
inline constexpr auto& GetPositionAlignXRightOut = GetPositionAlign<Axis::X, Alignment::RightOut>;
inline constexpr auto& GetPositionAlignYLeftOut = GetPositionAlign<Axis::Y, Alignment::LeftOut>;
inline constexpr auto& GetPositionAlignYLeftIn = GetPositionAlign<Axis::Y, Alignment::LeftIn>;
inline constexpr auto& GetPositionAlignYCenter = GetPositionAlign<Axis::Y, Alignment::Center>;
inline constexpr auto& GetPositionAlignYRightIn = GetPositionAlign<Axis::Y, Alignment::RightIn>;
inline constexpr auto& GetPositionAlignYRightOut = GetPositionAlign<Axis::Y, Alignment::RightOut>;
inline constexpr auto& GetPositionAlignZLeftOut = GetPositionAlign<Axis::Z, Alignment::LeftOut>;
inline constexpr auto& GetPositionAlignZLeftIn = GetPositionAlign<Axis::Z, Alignment::LeftIn>;
inline constexpr auto& GetPositionAlignZCenter = GetPositionAlign<Axis::Z, Alignment::Center>;
inline constexpr auto& GetPositionAlignZRightIn = GetPositionAlign<Axis::Z, Alignment::RightIn>;
inline constexpr auto& GetPositionAlignZRightOut = GetPositionAlign<Axis::Z, Alignment::RightOut>;

// Layers and folders.

inline bool IsInLayerMask(const GameObject& obj, LayerMask mask) {
    return obj.IsInLayers(mask);
}
/// Stops at objects that are on the layer already.
void ChangeLayerRecursive(const Ref<GameObject>& targetObject, int newLayer);
/// An indented tree of folders and files, with their sizes. What cannot be read is listed as its error.
std::string ListDirectory(const std::filesystem::path& path);

}  // namespace Brimo::UtilsOld
