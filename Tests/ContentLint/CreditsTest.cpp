#include "ContentLint/ContentLint.h"

#include <sstream>

namespace
{

// Every package that some resource of the manifest comes from is named in the credits with its
// licence (the credits screen and the Windows folder's credits file both read them), and every
// heading of the credits has its English text.
TEST(CreditsLint, TheCreditsNameEachPackageOfTheResourcesWithItsLicenceUnderHeadingsThatHaveTexts)
{
    const std::string credits = ContentLint::ContentFile("Credits.txt");
    ASSERT_FALSE(credits.empty());
    std::map<std::string, std::pair<std::string, std::string>> sources;
    std::set<std::string> used;
    std::istringstream manifest(ContentLint::ContentFile("Assets.manifest"));
    for (std::string row; std::getline(manifest, row);)
    {
        std::vector<std::string> fields;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        if (row.empty() || row[0] == '#' || fields.size() < 2)
            continue;
        if (fields[0] == "source" && fields.size() >= 5)
            sources[fields[1]] = {fields[2], fields[4]};
        else
            used.insert(fields[1]);
    }
    ASSERT_FALSE(sources.empty());
    // A licence may be cut over two lines of the screen.
    std::string joined = credits;
    for (char& c : joined)
        c = c == '\n' ? ' ' : c;
    for (const auto& source : sources)
    {
        if (used.count(source.first) == 0)
            continue;
        const std::string& package = source.second.first;
        const size_t at = joined.find("Debian: " + package);
        EXPECT_NE(at, std::string::npos) << package << " is not named in Content/Credits.txt";
        // The licence's first words, as the manifest names it, follow the package.
        const std::string licence = source.second.second.substr(0, source.second.second.find(" ("));
        if (at != std::string::npos)
            EXPECT_NE(joined.find(licence, at), std::string::npos) << package << ": " << licence;
    }
    std::istringstream lines(credits);
    int headings = 0;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
        {
            ++headings;
            EXPECT_FALSE(ContentLint::EnglishText(line.substr(1, line.size() - 2)).empty()) << line;
        }
    }
    EXPECT_EQ(headings, 4);
}

} // namespace
