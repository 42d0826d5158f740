#include <filesystem>
#include <regex>

#include "ContentLint/ContentLint.h"

// The road offers the locations of a ring side by side, and the hero walks from one to the next: no
// two of them may show one picture, however it is tinted, as backdrop or as card. A location the
// story adds to a ring (no Ring of its own) is left out.
TEST(ContentLintBackdrops, NoTwoLocationsOfARingShareAPicture)
{
    static const std::regex ring("Ring = \\{([^}]*)\\}");
    static const std::regex number("\\d+");
    static const std::regex background("BackgroundImage = \"([\\w.]+)\"");
    static const std::regex icon("Icon = \"([\\w.]+)\"");
    const std::string here = __FILE__;
    const std::filesystem::path folder = here.substr(0, here.rfind("/Tests/")) + "/Content/Scripts/Locations";
    // ring -> picture -> the locations (and which of their pictures) made from it
    std::map<std::string, std::map<std::string, std::vector<std::string>>> rings;
    int locations = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().stem().string();
        const std::string script = ContentLint::ContentFile("Scripts/Locations/" + name + ".lua");
        std::smatch found;
        if (ContentLint::IsPlaceholder(script) || !std::regex_search(script, found, ring))
            continue;
        const std::string ringList = found[1];
        std::vector<std::pair<std::string, std::string>> pictures;
        if (std::regex_search(script, found, background))
            pictures.push_back({name + "'s backdrop", ContentLint::AssetPicture("Locations/Backgrounds/" + found[1].str())});
        if (std::regex_search(script, found, icon))
            pictures.push_back({name + "'s card", ContentLint::AssetPicture("Locations/Gfx/" + found[1].str())});
        ++locations;
        for (std::sregex_iterator it(ringList.begin(), ringList.end(), number), end; it != end; ++it)
            for (const auto& [what, picture] : pictures)
                if (!picture.empty())
                    rings[it->str()][picture].push_back(what);
    }
    ASSERT_GT(locations, 30) << "the locations were not found in " << folder;
    std::vector<std::string> faults;
    for (const auto& [number, pictures] : rings)
        for (const auto& [picture, uses] : pictures)
        {
            std::set<std::string> owners;
            std::string list;
            for (const std::string& use : uses)
            {
                owners.insert(use.substr(0, use.find("'s ")));
                list += (list.empty() ? "" : ", ") + use;
            }
            if (owners.size() > 1)
                faults.push_back("ring " + number + ": " + list + " show one picture (" + picture + ")");
        }
    EXPECT_TRUE(faults.empty()) << faults.size() << " pictures shown by more than one location of a ring:\n"
                                << ContentLint::Join(faults);
}
