/*
 * Keeps the graphics copy of a picture and, for render textures, what is drawn into them. Bind
 * makes the copy on first use, stamps it with the frame and sends up the rows changed since; the
 * constructor chooses the storage and sends up the whole picture. Large pictures with a resource
 * path also stand in a shared list, from which MakeRoom drops those gone undrawn, handing on
 * storage that fits. BeginDrawing and EndDrawing share framebuffers that TargetOf builds once for
 * a copy.
 */
#include "engine/render/private/GpuTexture.h"

#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"

namespace Brimo {

namespace {

constexpr int mostSamples = 4;
constexpr std::size_t largeBytes = 4 << 20;
/// Rows go up in bands of about this many bytes, and a band's pixels are paged out before the next is read,
/// so that a large picture never takes its memory twice.
constexpr std::size_t bandBytes = 1 << 20;

/// The mean of each pair of bytes in two words of bytes, rounded up: `(a + b + 1) >> 1` for each.
std::uint32_t MeanOfBytes(std::uint32_t a, std::uint32_t b) {
    // Twice a | b less a ^ b is the sum, so taking half the differing bits from a | b leaves the
    // mean rounded up: for 1 and 2 that is 3 - 1 = 2. The mask clears the bit that each byte's
    // shift would push into the byte below.
    return (a | b) - (((a ^ b) >> 1) & 0x7f7f7f7fu);
}

/// Halves an RGBA picture into `to` as the software rasteriser's own mipmapping does, to the bit: the pixels
/// of each pair across are averaged, then the two pairs, each time rounding up. A side of one pixel is taken
/// twice. Pixels are averaged a word at a time, since a level's pictures all pass through here as it loads.
void Halve(std::span<const std::uint8_t> from, int width, int height, std::vector<std::uint8_t>& to) {
    constexpr std::size_t pixelSize = 4;
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    to.resize(static_cast<std::size_t>(halfWidth) * halfHeight * pixelSize);
    const std::size_t rowSize = static_cast<std::size_t>(width) * pixelSize;
    const std::size_t across = width > 1 ? pixelSize : 0, up = height > 1 ? rowSize : 0;
    const auto word = [](const std::uint8_t* bytes) {
        std::uint32_t pixel;
        std::memcpy(&pixel, bytes, pixelSize);
        return pixel;
    };
    std::uint8_t* out = to.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* below = &from[2 * static_cast<std::size_t>(y) * rowSize];
        for (int x = 0; x < halfWidth; ++x, below += 2 * pixelSize, out += pixelSize) {
            // The order of averaging shows in the result: 0 and 1 in one row with 0 and 0 in the
            // next give 1 and 0, then 1, though the mean of the four is a quarter.
            const std::uint32_t mean = MeanOfBytes(MeanOfBytes(word(below), word(below + across)),
                                                   MeanOfBytes(word(below + up), word(below + up + across)));
            std::memcpy(out, &mean, pixelSize);
        }
    }
}

/// There, generating mipmaps draws each level in turn and waits for it, which takes a millisecond even for a
/// small picture; halving on the processor gives the same bytes for sides that are powers of two.
bool HalvesOnProcessor(const Texture& texture) {
    return GlContext::IsSoftware() && texture.Format() == TextureFormat::Rgba &&
           std::has_single_bit(static_cast<unsigned>(texture.Width())) &&
           std::has_single_bit(static_cast<unsigned>(texture.Height()));
}

void UploadHalvings(const Texture& texture) {
    std::array<std::vector<std::uint8_t>, 2> levels;
    std::span<const std::uint8_t> source = texture.Bytes();
    int width = texture.Width(), height = texture.Height();
    for (int level = 1; width > 1 || height > 1; ++level) {
        // The two buffers take turns, so that a level is never written over the one it is read
        // from. A picture of 8 by 2 goes through 4 by 1 and 2 by 1 to 1 by 1, the levels 1 to 3.
        std::vector<std::uint8_t>& halved = levels[level % 2];
        Halve(source, width, height, halved);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, halved.data());
        source = halved;
    }
}

GLint MinFilter(const Texture& texture) {
    if (texture.filterMode == FilterMode::Point) return GL_NEAREST;
    if (!texture.hasMipMaps) return GL_LINEAR;
    const bool blendsLevels = texture.filterMode == FilterMode::Trilinear && !GlContext::IsSoftware();
    return blendsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

GpuTexture::GpuTexture(const Texture& texture)
    : source(texture), isLarge(!texture.resourcePath.empty() && texture.Bytes().size() >= largeBytes) {
    const int width = std::max(texture.Width(), 1);
    const int height = std::max(texture.Height(), 1);
    // Enough levels to bring the longer side down to one pixel: 256 by 64 takes 9.
    const int levels =
        texture.hasMipMaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    layout = {width, height, levels, texture.Format() == TextureFormat::Alpha};
    // Room is made before this copy joins the list: its lastFrameUsed is still 0, so MakeRoom
    // could take it for one long unused and hand it its own name, which has no storage yet.
    const bool hasStorage = isLarge && MakeRoom(layout, name);
    if (isLarge) ActiveList<GpuTexture>::Add(*this);
    const bool isAlpha = layout.isAlpha;
    glBindTexture(GL_TEXTURE_2D, name);
    // Storage of this kind cannot be made twice for one name, so a name taken over must skip this.
    if (!hasStorage) glTexStorage2D(GL_TEXTURE_2D, levels, isAlpha ? GL_R8 : GL_RGBA8, width, height);

    const auto set = [](GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); };
    set(GL_TEXTURE_MIN_FILTER, MinFilter(texture));
    set(GL_TEXTURE_MAG_FILTER, texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        set(axis, texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The one channel is kept in red; read this way, a byte of 255 is opaque white and 0 is clear
    // white.
    if (isAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            set(channel, GL_ONE);
        set(GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const float anisotropy = std::min(static_cast<float>(texture.anisoLevel), GlContext::MaxAnisotropy());
    if (anisotropy > 1.0f && texture.hasMipMaps)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);

    // Called for its effect alone: the whole picture goes up next, and Bind asks for the changed
    // rows again right after construction, which would send them twice.
    texture.TakeChangedRows();
    Upload(texture, 0, texture.Height());
}

GpuTexture::~GpuTexture() {
    if (isLarge) ActiveList<GpuTexture>::Remove(*this);
}

bool GpuTexture::MakeRoom(const Layout& layout, GlTexture& name) {
    bool isTaken = false;
    const std::vector<GpuTexture*>& copies = ActiveList<GpuTexture>::All();
    // From the back, because dropping a copy runs its destructor, which takes it out of this very
    // list.
    for (std::size_t i = copies.size(); i-- > 0;) {
        GpuTexture& copy = *copies[i];
        // A copy last used in frame 9 is kept through frame 10 and may go from frame 11 on.
        if (Time::FrameCount() <= copy.lastFrameUsed + 1) continue;
        if (!isTaken && copy.layout == layout) {
            // Swapped before the drop below, so that the storage outlives the copy. Further copies
            // of the same layout are dropped with theirs.
            name.Swap(copy.name);
            isTaken = true;
        }
        // This destroys the copy itself, so nothing may touch it afterwards.
        copy.source.gpu.data.reset();
    }
    return isTaken;
}

GpuTexture& GpuTexture::Bind(const Texture& texture) {
    if (!texture.gpu.data) texture.gpu.data = std::make_unique<GpuTexture>(texture);
    auto& copy = static_cast<GpuTexture&>(*texture.gpu.data);
    copy.lastFrameUsed = Time::FrameCount();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const auto [firstRow, endRow] = texture.TakeChangedRows();
    Upload(texture, firstRow, endRow);
    return copy;
}

void GpuTexture::Upload(const Texture& texture, int firstRow, int endRow) {
    if (firstRow >= endRow || texture.Bytes().empty()) return;
    // Halving reads the whole picture, so its pages go only once the halves are made.
    const bool halvesOnProcessor = texture.hasMipMaps && HalvesOnProcessor(texture);
    const std::size_t rowSize = static_cast<std::size_t>(texture.Width()) * texture.BytesPerPixel();
    // Rows of 2048 RGBA pixels go up 128 at a time; a row longer than a band still goes up by
    // itself.
    const int bandRows = static_cast<int>(std::max<std::size_t>(bandBytes / rowSize, 1));
    for (int row = firstRow; row < endRow; row += bandRows) {
        const int rows = std::min(bandRows, endRow - row);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.Width(), rows,
                        texture.Format() == TextureFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.Bytes()[row * rowSize]);
        if (!halvesOnProcessor) texture.OnUploaded(row, row + rows);
    }
    if (halvesOnProcessor) {
        UploadHalvings(texture);
        texture.OnUploaded(firstRow, endRow);
    } else if (texture.hasMipMaps) {
        // Works from level 0, so the bands must all be up before it.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

GpuTexture::Target& GpuTexture::TargetOf(const RenderTexture& texture) {
    glActiveTexture(GL_TEXTURE0);
    GpuTexture& copy = Bind(texture);
    // Bind is wanted only to make and stamp the copy; a texture that stayed bound here could be
    // read while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (copy.target) return *copy.target;

    copy.target = std::make_unique<Target>();
    Target& target = *copy.target;
    target.isMultisampled = texture.antiAliasing > 1;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth must have the same number of samples, or the framebuffer is incomplete;
        // 0 asks for plain storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.isMultisampled ? mostSamples : 0, format,
                                         texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, target.plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    if (target.isMultisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.multisampled);
        attach(target.samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to whichever framebuffer was bound last, the one that is drawn into. With several
    // samples, plain has colour only and just receives the result.
    attach(target.depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Takes the half-made target along, so the next call starts afresh; copy and target are
        // gone from here on.
        texture.gpu.data.reset();
        throw std::runtime_error(
            fmt::format("Cannot draw a picture of {}x{}", texture.Width(), texture.Height()));
    }
    return target;
}

void GpuTexture::BeginDrawing(const RenderTexture& texture) {
    const Target& target = TargetOf(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, target.isMultisampled ? target.multisampled : target.plain);
}

void GpuTexture::EndDrawing(const RenderTexture& texture) {
    const Target& target = TargetOf(texture);
    if (target.isMultisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.plain);
        glBlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, 0, texture.Width(), texture.Height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.plain);
}

}  // namespace Brimo
