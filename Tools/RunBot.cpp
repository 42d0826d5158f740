// The play-through bot as a command: plays the real program headlessly from the main menu through
// the asked ending and back to the main menu, printing the road as it goes and a summary at the end.
// Usage: GaldmereBot [--ending ordinary|alternate] [--seed N] [--until CHAPTER.STEP] [--frames N] [--polish] [--no-inspect] [--echo] [--every-kind] [--sheet FOLDER] [--resume FOLDER]
//   --resume starts the game on a copy of a kept save folder (a game's writable folder, as a crash
//   or a closed window left it) and resumes its save from the main menu.
//   --every-kind reports the kinds of screen fault held back on the roads too.
//   --sheet plays in the real window (a display is needed) and writes a contact sheet of every new
//   screen into the folder.
// Exits 0 only when the asked ending (or the asked step) was reached.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "Support/ContactSheet.h"
#include "Support/PlayBot.h"
#include "Support/ScreenInspector.h"
#include "cocos2d.h"

namespace {

int Usage(const char* program)
{
    std::fprintf(stderr, "usage: %s [--ending ordinary|alternate] [--seed N] [--until CHAPTER.STEP] [--frames N] [--polish] [--no-inspect] [--echo] [--every-kind] [--sheet FOLDER] [--resume FOLDER]\n",
                 program);
    return 2;
}

bool ParseNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return value >= low && value <= high;
}

// What a shot of the sheet is captioned with, on one line: the step, the screens shown
// (their top-level widgets, without the panels that stand beside most: stats, portraits, the log's
// frame, the bottom panel) and the faults found on it.
std::string Caption(const SGameSnapshot& snapshot, const std::vector<SScreenFinding>& findings)
{
    std::string screens;
    std::string last;
    for (const std::string& widget : snapshot.shownWidgets)
    {
        std::string top = widget.substr(0, widget.find_first_of("/ "));
        if (top == last)
            continue;
        last = top;
        if (top.size() > 6 && top.compare(top.size() - 6, 6, "Widget") == 0)
            top.resize(top.size() - 6);
        const auto endsWith = [&top](const char* end) {
            const std::string tail(end);
            return top.size() >= tail.size() && top.compare(top.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (!endsWith("Stats") && !endsWith("StatsChange") && !endsWith("Slot") && top != "LogFrame" &&
            top != "BottomPanel" && top != "Background")
            screens += " " + top;
    }
    std::string caption =
        std::to_string(snapshot.chapter) + "." + std::to_string(snapshot.step);
    if (!findings.empty())
        caption += "  " + std::to_string(findings.size()) + (findings.size() == 1 ? " fault" : " faults");
    return caption + " " + screens;
}

// The characters of the scene being played, when a dialogue is up.
std::vector<std::string> SceneCharacters()
{
    std::vector<std::string> characters;
    auto* scene = dynamic_cast<CMainScene*>(cocos2d::Director::getInstance()->getRunningScene());
    CDialogueWidget* dialogue = scene != nullptr ? scene->GetDialogueWidget() : nullptr;
    if (dialogue != nullptr && dialogue->IsVisible())
        for (int slot = 0; slot < CHARACTER_SLOT_COUNT; ++slot)
            characters.push_back(dialogue->GetNameKey(static_cast<ECharacterSlot>(slot)));
    return characters;
}

} // namespace

int main(int argc, char** argv)
{
    SBotOptions options;
    options.printRoad = true;
    std::string sheetFolder;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--ending" && hasValue)
        {
            options.ending = argv[++i];
            if (options.ending != "ordinary" && options.ending != "alternate")
                return Usage(argv[0]);
        }
        else if (argument == "--seed" && hasValue)
        {
            long long seed = 0;
            if (!ParseNumber(argv[++i], 0, 4294967295LL, seed))
                return Usage(argv[0]);
            options.seed = static_cast<unsigned int>(seed);
        }
        else if (argument == "--until" && hasValue)
        {
            const std::string value = argv[++i];
            const size_t dot = value.find('.');
            long long chapter = 0;
            long long step = 0;
            if (dot == std::string::npos || !ParseNumber(value.substr(0, dot), 0, 8, chapter) ||
                !ParseNumber(value.substr(dot + 1), 0, 999, step))
                return Usage(argv[0]);
            options.untilChapter = static_cast<int>(chapter);
            options.untilStep = static_cast<int>(step);
        }
        else if (argument == "--frames" && hasValue)
        {
            long long frames = 0;
            if (!ParseNumber(argv[++i], 1, 9999999999LL, frames))
                return Usage(argv[0]);
            options.frameLimit = frames;
        }
        else if (argument == "--polish")
        {
            options.settings = "Language = \"POL\"";
        }
        else if (argument == "--no-inspect")
        {
            options.inspectScreens = false;
        }
        else if (argument == "--echo")
        {
            options.echoGame = true;
        }
        else if (argument == "--every-kind")
        {
            options.heldBackFaults.clear();
        }
        else if (argument == "--resume" && hasValue)
        {
            options.resumeFolder = argv[++i];
        }
        else if (argument == "--sheet" && hasValue)
        {
            sheetFolder = argv[++i];
        }
        else
        {
            return Usage(argv[0]);
        }
    }

    std::unique_ptr<CContactSheet> sheet;
    if (!sheetFolder.empty())
    {
        options.programFolder = GALDMERE_PROGRAM_FOLDER;
        sheet = std::make_unique<CContactSheet>(sheetFolder);
        auto shot = std::make_shared<std::set<std::string>>();
        // The foe of the fight on screen, and whether its first turn was shot.
        auto fight = std::make_shared<std::pair<std::string, bool>>();
        options.onScreen = [&sheet, shot, fight](const SGameSnapshot& snapshot, const std::vector<SScreenFinding>& findings) {
            // Only a new combination of what is shown is shot: the next line of a scene, a fight's
            // next turn or another pair of cards on the same place show a person nothing new. A
            // fault is shot the first time it is found on its node.
            bool fresh = shot->insert(ScreenCombination(snapshot, SceneCharacters())).second;
            for (const SScreenFinding& finding : findings)
                fresh = shot->insert(NameOf(finding.kind) + (" " + finding.node)).second || fresh;
            // A new fight's last turn, known once the fight is over, follows its first; a fight
            // against a foe met before shows nothing new at its end either.
            const std::string now = snapshot.encounterActive ? snapshot.enemy : std::string();
            if (now != fight->first)
            {
                sheet->ShootHeld();
                *fight = {now, snapshot.encounterActive && fresh};
            }
            std::string shown;
            for (const std::string& widget : snapshot.shownWidgets)
                shown += (shown.empty() ? "shown: " : ", ") + widget;
            std::vector<std::string> lines{shown};
            for (const SScreenFinding& finding : findings)
                lines.push_back("FAULT " + finding.Line());
            const std::string caption = Caption(snapshot, findings);
            if (fresh)
            {
                sheet->DropHeld();
                sheet->Shoot(caption, !findings.empty(), lines);
            }
            else if (snapshot.encounterActive && fight->second)
            {
                sheet->Hold(caption + " (last turn)", false, lines);
            }
        };
    }

    SBotResult result;
    {
        // The bot holds the program's output while it lives; the summary follows it.
        CPlayBot bot(options);
        if (bot.Boot() && sheet)
            // The sheet draws the scene itself; the window's own frames would show nobody anything.
            cocos2d::Director::getInstance()->setDrawingFrames(false);
        result = bot.Play();
        if (sheet)
        {
            sheet->ShootHeld();
            sheet->Finish();
        }
    }
    std::printf("%s", result.Summary().c_str());
    if (sheet)
        std::printf("contact sheet: %d screens on %d pages in %s\n", sheet->Shots(), sheet->Pages(),
                    sheet->Folder().c_str());
    std::fflush(stdout);
    return result.Succeeded(options.ending) ? 0 : 1;
}
