/*
 * Defines the constant records for sounds: tunes and effects, each made from a file name and a
 * volume that defaults to 1. Records cannot be copied, so other code refers to these objects
 * themselves.
 */
#include "components/records/AudioInfo.h"

const BgmInfo BgmInfo::None("AAA");
const BgmInfo BgmInfo::Home("menu-song.mp3", 0.5F);

const SfxInfo SfxInfo::ButtonClick("button-click.wav");
const SfxInfo SfxInfo::BreakWood("break-wood.wav");
const SfxInfo SfxInfo::Wrong("wrong.wav");
const SfxInfo SfxInfo::BurstBubble("bust-bubble.mp3");
const SfxInfo SfxInfo::AnimalTouchBubble("get-bubble.wav");
const SfxInfo SfxInfo::AnimalTouchFood("get-food.wav");
const SfxInfo SfxInfo::AnimalBurn("burn.wav");
const SfxInfo SfxInfo::AnimalTouchItem("get-switch.wav");
const SfxInfo SfxInfo::Win("win.mp3");
const SfxInfo SfxInfo::Lose("failed.wav");
const SfxInfo SfxInfo::IceBreak("ice-break.mp3");
const SfxInfo SfxInfo::Balloon("bounce.wav");
const SfxInfo SfxInfo::MagicHole("hole.mp3");
const SfxInfo SfxInfo::Money("monkey-touch.mp3");
const SfxInfo SfxInfo::Bear("bear-touch.mp3");
const SfxInfo SfxInfo::Water("water-touch.mp3");
const SfxInfo SfxInfo::TreeImpack1("tree-impack-1.mp3");
const SfxInfo SfxInfo::TreeImpack2("tree-impack-2.mp3");

// The temporaries are built directly in their array slots, so no copy is needed. An index is one
// below the file's number: Star[0] is "get-star-01.wav".
const std::array<SfxInfo, 3> SfxInfo::Star{
    SfxInfo("get-star-01.wav"),
    SfxInfo("get-star-02.wav"),
    SfxInfo("get-star-03.wav"),
};
