#pragma once
// What the editor's controls show, as plain data: the rules write it and the
// Qt widgets copy it, so every rule can be checked without a widget.

#include <array>
#include <string>

#include "level/LevelData.h"

namespace vex {

// Pictures stored with the grid window (resource paths); every other picture
// is a game path under "menu/".
inline constexpr const char* kEmptyCellPicture = ":/window/emptycell.bmp";
inline constexpr const char* kStartPicture = ":/window/start.bmp";
inline constexpr const char* kFinishPicture = ":/window/finish.bmp";
inline constexpr const char* kZombieSpawnPicture = ":/window/zombiespawn.bmp";
inline constexpr const char* kChickenSpawnPicture = ":/window/kipspawn.bmp";
inline constexpr const char* kSnakeSpawnPicture = ":/window/slangspawn.bmp";
inline constexpr const char* kBoxPicture = ":/window/doos.bmp";
inline constexpr const char* kTriggerPicture = ":/window/deurtrigger.bmp";

// The prompts the launcher's combo boxes show before any choice.
inline constexpr const char* kSizePrompt = "Kies levelgrootte";
inline constexpr const char* kDirectionPrompt = "stijgrichting";
inline constexpr const char* kKindPrompt = "kies type";
inline constexpr const char* kObjectPrompt = "kies object";

inline constexpr int kCellPixels = 50;

// Ticks of the four painting tools and the texts of the launcher's combo
// boxes, as they stand at the moment a handler runs.
struct PanelView {
  bool Muur = false;                   // "Muren plaatsen"
  bool Muurdel = false;                // "Muren verwijderen"
  bool verhogen = false;               // "Verhogen"
  bool verlagen = false;               // "Verlagen"
  bool Wissen = false;                 // "Wissen": a click removes what stands on the cell
  std::string sizeText = kSizePrompt;  // ComboBox1
  std::string stijgrichting = kDirectionPrompt;
  std::string traptype = kKindPrompt;
  std::string objectkeuze = kObjectPrompt;

  friend bool operator==(const PanelView&, const PanelView&) = default;
};

struct CellView {
  bool visible = true;
  std::string picture = kEmptyCellPicture;
  // The cell's code is one the editor cannot draw: it is kept as it is and
  // the cell is shown marked.
  bool unknown = false;
  friend bool operator==(const CellView&, const CellView&) = default;
};

// A marker picture on the grid canvas. An empty picture shows nothing even
// when the marker is visible.
struct MarkerView {
  int width = 0;
  int height = 0;
  bool visible = false;
  std::string picture;
  int left = 0;  // canvas pixels
  int top = 0;
  // The object has a code the editor cannot draw (a stair's code, a door's
  // direction): it is kept as it is and the marker is shown marked.
  bool unknown = false;
  friend bool operator==(const MarkerView&, const MarkerView&) = default;
};

struct GridMarkers {
  MarkerView start, finish, zombiespawn, kipspawn, slangspawn;
  std::array<MarkerView, kStairSlots> trap;
  std::array<MarkerView, kBoxSlots> doos;
  std::array<MarkerView, kDoorSlots> deur;
  std::array<MarkerView, kDoorSlots> deurtrigger;
  friend bool operator==(const GridMarkers&, const GridMarkers&) = default;
};

// The part of the hovered cell the next click will change: a wall band, the
// inner square of the diagonals or the whole cell; hidden when a click there
// changes nothing.
struct HoverView {
  bool visible = false;
  int left = 0;  // canvas pixels
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const HoverView&, const HoverView&) = default;
};

struct EditorView {
  PanelView panel;
  HoverView hover;
  std::array<CellView, kCellCount> cells{};
  GridMarkers markers = parkedMarkers();

  // Every marker with its size, picture and visibility at creation, parked
  // in a column to the right of the grid.
  static GridMarkers parkedMarkers();
};

// Where the canvas ends: the grid, then the column of parked markers.
inline constexpr int kParkingLeft = kGridSide * kCellPixels + 10;
inline constexpr int kCanvasWidth = kParkingLeft + 4 * 40 + 10;
inline constexpr int kCanvasHeight = kGridSide * kCellPixels;

// Calls f(name, marker) for every marker in one fixed order; the name is
// the control's name on the grid window ("start", "trap1", "deurtrigger8").
template <class Markers, class F>
void forEachMarker(Markers& m, F f) {
  f(std::string("start"), m.start);
  f(std::string("finish"), m.finish);
  f(std::string("zombiespawn"), m.zombiespawn);
  f(std::string("kipspawn"), m.kipspawn);
  f(std::string("slangspawn"), m.slangspawn);
  for (std::size_t i = 0; i < m.trap.size(); ++i) f("trap" + std::to_string(i + 1), m.trap[i]);
  for (std::size_t i = 0; i < m.doos.size(); ++i) f("doos" + std::to_string(i + 1), m.doos[i]);
  for (std::size_t i = 0; i < m.deur.size(); ++i) f("deur" + std::to_string(i + 1), m.deur[i]);
  for (std::size_t i = 0; i < m.deurtrigger.size(); ++i)
    f("deurtrigger" + std::to_string(i + 1), m.deurtrigger[i]);
}

}  // namespace vex
