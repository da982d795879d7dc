/*
 * Wraps a block, edge or link in a template that changes its ground. Overriding GroundName is
 * enough to redirect the names, the physics material and, except for ramps, the render materials,
 * since the base classes build these from that word. Each variant then adds its own behavior
 * around the base call: a tag after a refresh, or a fading component before the handover.
 */
#pragma once

#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/TemporaryTerrain.h"
#include "level/items/LevelTerrain.h"
#include "level/items/LevelTerrainEdge.h"
#include "level/items/LevelTerrainLink.h"

namespace Brimo {

/// A piece of terrain made of ice.
template <class Piece>
class SlipperyVariant : public Piece {
public:
    void Refresh() override {
        Piece::Refresh();
        // Follows the base refresh so that a level object created there is tagged too.
        Utils::SetTagWithChildren(this->GetTransform(), "Slippery");
    }

private:
    std::string_view GroundName() const override { return "Slippery"; }
};

/// A piece of terrain that fades away once a sphere has touched it.
template <class Piece>
class TemporaryVariant : public Piece {
public:
    float fadeTime = 2.0f;  ///< Seconds.

    void PrepareForGame() override {
        // Added before the base call, which hands the level object over.
        GetOrAddComponent_<TemporaryTerrain>(*this->LevelObject()).fadeTime = fadeTime;
        Piece::PrepareForGame();
    }
    void CheckSettings() override {
        Piece::CheckSettings();
        // The qualifier is needed because Piece is a template parameter: an unqualified name would
        // not be looked up in it.
        Piece::Require(fadeTime > 0.0f, "fadeTime must be above 0");
    }
    void DescribeSettings(Fields& fields) override {
        Piece::DescribeSettings(fields);
        fields("fadeTime", fadeTime);
    }

private:
    std::string_view GroundName() const override { return "Temporary"; }
};

class LevelTerrainSlippery : public SlipperyVariant<LevelTerrain> {};
class LevelTerrainSlipperyEdge : public SlipperyVariant<LevelTerrainEdge> {};
class LevelTerrainSlipperyLink : public SlipperyVariant<LevelTerrainLink> {};
class LevelTerrainTemporary : public TemporaryVariant<LevelTerrain> {};
class LevelTerrainTemporaryEdge : public TemporaryVariant<LevelTerrainEdge> {};
class LevelTerrainTemporaryLink : public TemporaryVariant<LevelTerrainLink> {};

}  // namespace Brimo
