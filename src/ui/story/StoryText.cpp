#include "ui/story/StoryText.h"

namespace {

constexpr auto Boy = DialogueCharacterType::Character_Left;
constexpr auto Teller = DialogueCharacterType::Character_Right;

constexpr auto Calm = DialogueCharacterFaceType::Face1;
constexpr auto Delighted = DialogueCharacterFaceType::Face2;
constexpr auto Startled = DialogueCharacterFaceType::Face3;
constexpr auto Wistful = DialogueCharacterFaceType::Face4;
/// The boy wears his fourth face differently.
constexpr auto Keen = DialogueCharacterFaceType::Face4;

} // namespace

const StoryText& StoryText::Oldman()
{
    static const StoryText text{
        .offer = {{{Boy, "OldMan_Story00_00"},
                   {Teller, "OldMan_Story00_01", Wistful},
                   {Boy, "OldMan_Story00_02", Keen},
                   {Teller, "OldMan_Story00_03", Startled},
                   {Boy, "OldMan_Story00_04"},
                   {Teller, "OldMan_Story00_05", Calm},
                   {Boy, "OldMan_Story00_06"},
                   {Teller, "OldMan_Story00_07", Delighted}}},
        .chapters =
            {
                {.quest = {{{Teller, "OldMan_Story00_08"}}}, .success = {{{Teller, "OldMan_Story01_00", Delighted}}}},
                {.quest = {{{Teller, "OldMan_Story01_01"}}}, .success = {{{Teller, "OldMan_Story02_00", Delighted}}}},
                {.quest = {{{Teller, "OldMan_Story02_01", Startled},
                            {Boy, "OldMan_Story02_02"},
                            {Teller, "OldMan_Story02_03", Delighted}}},
                 .success = {{{Teller, "OldMan_Story03_00", Delighted}}}},
                {.quest = {{{Teller, "OldMan_Story03_01"}}}, .success = {{{Teller, "OldMan_Story04_00", Delighted}}}},
                {.quest = {{{Boy, "OldMan_Story04_01"},
                            {Teller, "OldMan_Story04_02", Wistful},
                            {Boy, "OldMan_Story04_03"},
                            {Teller, "OldMan_Story04_04", Calm},
                            {Boy, "OldMan_Story04_05"},
                            {Teller, "OldMan_Story04_06", Wistful},
                            {Boy, "OldMan_Story04_07"},
                            {Teller, "OldMan_Story04_08", Startled},
                            {Boy, "OldMan_Story04_09"}}},
                 .success = {{{Teller, "OldMan_Story05_00", Startled}}}},
                {.quest = {{{Teller, "OldMan_Story06_01"}}}, .success = {{{Teller, "OldMan_Story06_02", Wistful}}}},
            },
        .closing = {{{Teller, "OldMan_Story06_00", Delighted}}},
    };
    return text;
}

const StoryText& StoryText::Girl()
{
    static const StoryText text{
        .offer = {{{Boy, "SheepFamily00_00"},
                   {Teller, "SheepFamily00_01", Wistful},
                   {Boy, "SheepFamily00_02", Keen},
                   {Teller, "SheepFamily00_03", Startled},
                   {Boy, "SheepFamily00_04"},
                   {Teller, "SheepFamily00_05", Delighted}}},
        .chapters =
            {
                {.quest = {{{Teller, "SheepFamily00_06"}}}, .success = {{{Teller, "SheepFamily01_00", Delighted}}}},
                {.quest = {{{Teller, "SheepFamily01_01"}}}, .success = {{{Teller, "SheepFamily02_00", Delighted}}}},
                {.quest = {{{Teller, "SheepFamily02_01", Startled}}},
                 .success = {{{Teller, "SheepFamily03_00", Delighted}}}},
                {.quest = {{{Teller, "SheepFamily03_01", Wistful}}},
                 .success = {{{Teller, "SheepFamily04_00", Delighted},
                              {Boy, "SheepFamily04_01"},
                              {Teller, "SheepFamily04_02", Calm},
                              {Boy, "SheepFamily04_03"},
                              {Teller, "SheepFamily04_04", Wistful},
                              {Boy, "SheepFamily04_05"},
                              {Teller, "SheepFamily04_06", Startled},
                              {Boy, "SheepFamily04_07"},
                              {Teller, "SheepFamily04_08", Delighted}}}},
            },
    };
    return text;
}
