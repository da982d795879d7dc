/*
 * Gathers stateless helpers for screens, touch input, colours, rounding, text formats, boxes,
 * layers and folder listings. The text helpers come in pairs whose formats must stay in step:
 * vectors and quaternions join rounded numbers with semicolons, and time spans join whole numbers
 * with commas. Reading them back treats two failures differently: too few pieces give a fallback
 * result, while a piece that is not a number throws DataError. The touch state and position prefer
 * the first finger to the mouse, so a caller works with either.
 */
#include "legacy/UtilsOld.h"

#include <charconv>

#include "engine/core/DataError.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Brimo::UtilsOld {
namespace {

constexpr float fallbackDPI = 160.0f;

std::string Without(std::string text, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) text = Strings::Replace(text, piece, "");
    return text;
}

template <class Number>
Number Parsed(std::optional<Number> number, std::string_view text) {
    if (!number) throw DataError(fmt::format("'{}' holds something that is not a number", text));
    return *number;
}

std::string JoinRounded(std::initializer_list<float> numbers, int decimals) {
    std::string text;
    for (const float number : numbers)
        text += fmt::format("{}{:.{}f}", text.empty() ? "" : ";", RoundFloat(number, decimals), decimals);
    return text;
}

/// Empty unless there are exactly `count`.
std::vector<float> SplitFloats(std::string_view text, std::size_t count) {
    const std::vector<std::string_view> pieces = Strings::Split(text, ';');
    std::vector<float> numbers;
    if (pieces.size() != count) return numbers;
    for (const std::string_view piece : pieces) numbers.push_back(Parsed(Strings::ParseFloat(piece), text));
    return numbers;
}

void ListDirRecursive(const std::filesystem::path& path, std::size_t depth, std::string& outputListDir) {
    constexpr double megabyte = 1e6;
    try {
        std::vector<std::filesystem::path> folders;
        std::map<std::string, double> files;
        double total = 0.0;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            // A linked folder passes neither test, so a link back to a parent cannot make the
            // recursion endless.
            if (entry.is_regular_file())
                total += files[entry.path().filename()] = static_cast<double>(entry.file_size()) / megabyte;
            else if (entry.is_directory() && !entry.is_symlink())
                folders.push_back(entry.path());
        }
        std::ranges::sort(folders);

        const std::string indent(depth, '\t');
        // A path with a trailing slash has an empty filename, so "maps/" takes its name from the
        // parent path "maps".
        const std::string name = (path.has_filename() ? path : path.parent_path()).filename();
        // The total covers the files directly in this folder, not those in its subfolders. The
        // line is written after the scan, so a folder that cannot be read adds only its error, and
        // the parent goes on with its next folder.
        outputListDir += fmt::format("{}{} : files size = {:.4f} MB\n", indent, name, total);
        for (const auto& folder : folders) ListDirRecursive(folder, depth + 1, outputListDir);
        for (const auto& [file, size] : files)
            outputListDir += fmt::format("{}\t{} : size = {:.4f} MB\n", indent, file, size);
    } catch (const std::filesystem::filesystem_error& error) {
        outputListDir += error.what();
    }
}

}  // namespace

std::string_view getDeviceType() {
    const float ratio = Screen::Aspect();
    // Both comparisons are exact: a ratio of 1.51 matches neither, lies below the range that
    // follows and ends as unknown.
    if (ratio == iphoneRatio) return kIphone;
    if (ratio == ipadRatio) return kIpad;
    // Within a tenth of 16:9.
    return ratio > 1.6f && ratio < 1.9555556f ? kIphone5 : kUnknown;
}

bool isRetinaDevice() {
    const std::string_view type = getDeviceType();
    return type != kUnknown && Screen::Width() > (type == kIpad ? 1500 : 500);
}

bool isHighResDevice() {
    return Screen::Width() > 1366;
}

float GetDPI() {
    return Screen::Dpi() > 1500.0f || Screen::Dpi() < 100.0f ? fallbackDPI : Screen::Dpi();
}

std::string getFileNameDeviceSuffix() {
    const std::string_view type = getDeviceType();
    return type == kUnknown ? "" : fmt::format("~{}{}", type, isRetinaDevice() ? "@2x" : "");
}

std::string stripFileNameDeviceSuffix(std::string fileName) {
    // "~iphone5" must go before "~iphone", or "ball~iphone5" would be left as "ball5".
    return Without(std::move(fileName), {"@2x", "~ipad", "~iphone5", "~iphone"});
}

std::string stripFileNameMultiplierDeviceSuffix(std::string fileName) {
    return Without(std::move(fileName), {"@1x", "@2x", "@4x"});
}

std::string NO_USE_getFileNameMultiplierDeviceSuffix() {
    // An iPad doubles the base and a retina screen doubles it again, so the results are @1x, @2x
    // and @4x, the three that stripFileNameMultiplierDeviceSuffix removes.
    return fmt::format("@{}x", (getDeviceType() == kIpad ? 2 : 1) * (isRetinaDevice() ? 2 : 1));
}

float Plane::DistanceAlong(const Ray& ray) const {
    const float approach = Math::Dot(ray.direction, normal);
    // The length of the normal cancels out, so it need not be 1. From 10 above the plane, looking
    // straight down, -10 / -1 gives 10. A parallel ray gives 0, which makes getScreenPointOnPlane
    // return the ray's origin.
    return approach == 0.0f ? 0.0f : Math::Dot(point - ray.origin, normal) / approach;
}

TouchState getTouchState(int mouseButton) {
    using enum TouchState;
    if (!Input::Touches().empty()) {
        const Touch& touch = Input::Touches().front();
        if (touch.phase == TouchPhase::Began) return touchBegin;
        return touch.IsActive() ? touchMove : touchEnd;
    }
    if (Input::GetMouseButtonDown(mouseButton)) return touchBegin;
    if (Input::GetMouseButtonUp(mouseButton)) return touchEnd;
    return Input::GetMouseButton(mouseButton) ? touchMove : touchNone;
}

Vec2 getTouchPositionVector2(int mouseButton) {
    if (!Input::Touches().empty()) return Input::Touches().front().position;
    // On the frame of release the state is touchEnd, not touchNone, so the mouse position is still
    // reported.
    return getTouchState(mouseButton) == TouchState::touchNone ? Vec2(0.0f) : Input::MousePosition();
}

int getTouchCount() {
    return std::max(static_cast<int>(Input::Touches().size()), Input::GetMouseButton(0) ? 1 : 0);
}

std::optional<Touch> getTouchForFingerId(int fingerId) {
    const auto touch = std::ranges::find(Input::Touches(), fingerId, &Touch::fingerId);
    return touch == Input::Touches().end() ? std::nullopt : std::optional(*touch);
}

Vec3 getScreenPointOnPlane(Vec2 scrPoint, const Plane& plane, const Camera& cam) {
    const Ray ray = cam.ScreenPointToRay(scrPoint);
    return ray.At(plane.DistanceAlong(ray));
}

Color lightenColor(Color col, float amount) {
    const Color light = Math::LerpUnclamped(col, Colors::white.WithAlpha(col.a), amount);
    // The interpolation is unclamped, so an amount above 1 can overshoot: 0.4 with amount 2
    // becomes 1.6, and col is returned unchanged.
    return std::max({light.r, light.g, light.b}) > 1.0f ? col : light;
}

std::optional<Color32> HexToColor(std::string_view hex) {
    const std::string_view digits = hex.substr(0, 6);
    std::uint32_t rgb = 0;
    // The parser stops at the first character that is no hex digit, so comparing its end pointer
    // demands six good digits. Whatever follows them is ignored: "FF8000CC" reads as FF8000.
    if (digits.size() < 6 || std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr != digits.end()) {
        Log::Warning("'{}' is not a colour", hex);
        return std::nullopt;
    }
    return Color32(Color::Hex(rgb));
}

float roundZecimals(float number, int zecimals) {
    if (zecimals == 0) {
        Log::Warning("{} cannot be rounded to 0 zecimals", number);
        return number;
    }
    // With zecimals 2 there are 20 steps to a unit, so 1.23 becomes 24.6, rounds to 25 and gives
    // 1.25.
    const float steps = 10.0f * static_cast<float>(zecimals);
    return Math::Round(number * steps) / steps;
}

Vec3 roundZecimals(Vec3 vector, int zecimals) {
    return {roundZecimals(vector.x, zecimals), roundZecimals(vector.y, zecimals),
            roundZecimals(vector.z, zecimals)};
}

Vec3 ClampVector3(Vec3 vector, Vec3 minim, Vec3 maxim) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = Math::Clamp(vector[axis], minim[axis], maxim[axis]);
    return vector;
}

std::string Vector3ToString(Vec3 vector, int decimals) {
    return JoinRounded({vector.x, vector.y, vector.z}, decimals);
}

std::string QuaternionToString(Quat quaternion, int decimals) {
    return JoinRounded({quaternion.w, quaternion.x, quaternion.y, quaternion.z}, decimals);
}

Vec3 StringToVector3(std::string_view text) {
    if (const auto n = SplitFloats(text, 3); !n.empty()) return {n[0], n[1], n[2]};
    Log::Info("StringToVector3 Failed:{}", text);
    return {};
}

Quat StringToQuaternion(std::string_view text) {
    // The order w, x, y, z must match the one that QuaternionToString writes.
    if (const auto n = SplitFloats(text, 4); !n.empty()) return {n[0], n[1], n[2], n[3]};
    Log::Info("StringToQuaternion Failed:{}", text);
    return {};
}

SplitTime GetSplitedTime(float time) {
    // Rounding first lets a carry reach the minutes: 59.999 becomes 60 and gives 1, 0, 0, where
    // the raw value would give 59 seconds and 0 hundredths.
    const float rounded = RoundFloat(time, 2);
    const int whole = Math::FloorToInt(rounded);
    return {whole / 60, whole % 60, Math::RoundToInt(std::abs(rounded) * 100.0f) % 100};
}

std::string EncodeTimeSpan(TimeSpan span) {
    const std::int64_t seconds = span.count() / 1000;
    const std::int64_t milliseconds = span.count() % 1000;
    // Each unit is divided out and then cut to its own range: 90061001 ms is 90061 seconds and 1
    // ms, which gives "1,1,1,1,1".
    const std::string text =
        fmt::format("{},{},{},{}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return milliseconds == 0 ? text : fmt::format("{},{}", text, milliseconds);
}

std::optional<TimeSpan> DecodeTimeSpan(std::string_view encoded) {
    using namespace std::chrono;
    const std::vector<std::string_view> pieces = Strings::Split(encoded, ',');
    if (pieces.size() < 4) return std::nullopt;
    const auto piece = [&](std::size_t index) { return Parsed(Strings::ParseInt(pieces[index]), encoded); };
    return days(piece(0)) + hours(piece(1)) + minutes(piece(2)) + seconds(piece(3)) +
           milliseconds(pieces.size() == 5 ? piece(4) : 0);
}

std::string EncodeTimeSpanList(const std::vector<TimeSpan>& list, char separator) {
    std::string text;
    for (const TimeSpan span : list) {
        if (!text.empty()) text += separator;
        text += EncodeTimeSpan(span);
    }
    return text;
}

bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& list, char separator) {
    list.clear();
    bool isWhole = true;
    for (const std::string_view piece : Strings::Split(encoded, separator)) {
        // An empty piece, such as one after a trailing separator, does not count as skipped. The
        // separator cannot be a comma, which already divides the parts of each span.
        if (const std::optional<TimeSpan> span = DecodeTimeSpan(piece))
            list.push_back(*span);
        else if (!piece.empty())
            isWhole = false;
    }
    return isWhole;
}

Bounds Rotate90Bounds(const Bounds& bounds, Vec3 toRotate) {
    // Turning the size can make a side negative, hence the absolute value.
    const Vec3 size = glm::abs(Math::Euler(toRotate) * bounds.Size());
    Vec3 center = bounds.Center();
    for (int axis = 0; axis < 3; ++axis) {
        if (Math::Normalized(toRotate)[axis] == 0.0f) continue;
        const int a = axis == 0 ? 1 : 0;
        const int b = axis == 2 ? 1 : 2;
        // An odd sum means that one side is odd and the other even, so a quarter turn about the
        // centre would leave both half a unit off the grid. A box of 2 by 1 by 3 at the origin,
        // turned about Y, becomes 3 by 1 by 2: x would start at 1 - 1.5 = -0.5, and the shift of
        // 0.5 brings it to 0.
        if (Math::RoundToInt(size[a] + size[b]) % 2 == 1) {
            const float shift = (axis == 0 ? size[a] < size[b] : size[b] < size[a]) ? 0.5f : -0.5f;
            center[a] += shift;
            center[b] += shift;
        }
        break;
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

bool AreEqualBounds(const Bounds& a, const Bounds& b) {
    return Math::Approximately(a.Center(), b.Center()) && Math::Approximately(a.Size(), b.Size());
}

Vec3 GetPositionAlign(Axis axis, Alignment mode, const Bounds& align, const Bounds& alignTo) {
    const int i = static_cast<int>(axis);
    const float extent = align.Size()[i] * 0.5f;
    Vec3 position = align.Center();
    // For a box 2 wide against one from 4 to 10, the cases in order give 3, 5, 7, 9 and 11. The
    // other two coordinates keep the box's own centre.
    switch (mode) {
        case Alignment::LeftOut: position[i] = alignTo.min[i] - extent; break;
        case Alignment::LeftIn: position[i] = alignTo.min[i] + extent; break;
        case Alignment::Center: position[i] = alignTo.Center()[i]; break;
        case Alignment::RightIn: position[i] = alignTo.max[i] - extent; break;
        case Alignment::RightOut: position[i] = alignTo.max[i] + extent; break;
    }
    return position;
}

void ChangeLayerRecursive(const Ref<GameObject>& targetObject, int newLayer) {
    if (!targetObject || targetObject->GetLayer() == newLayer) return;
    targetObject->SetLayer(newLayer);
    for (const Transform* child : targetObject->GetTransform().GetChildren())
        ChangeLayerRecursive(child->GetGameObject(), newLayer);
}

std::string ListDirectory(const std::filesystem::path& path) {
    std::string outputListDir;
    // The root starts at depth 1, so even its own line is indented by one tab.
    ListDirRecursive(path, 1, outputListDir);
    return outputListDir;
}

}  // namespace Brimo::UtilsOld
