// Checks layout files against the nodes and animations the game binds to.
//
//   ValidateLayout [--resources DIR] LAYOUT [--node NAME]... [--animation NAME]...
//
// LAYOUT is a resource name ("Widgets/Foo.csb") looked up below DIR (the
// current folder by default). NAME of a node is a name anywhere in the tree or
// a path from the root ("Root/Panel"). Prints one line per problem; exits with
// 0 when the layout is sound, 1 when it is not, 2 on a wrong command line.

#include "Platform/FileUtils.h"
#include "Studio/LayoutValidator.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: ValidateLayout [--resources DIR] LAYOUT [--node NAME]... [--animation NAME]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string resources = ".";
    std::string layout;
    std::vector<std::string> nodes;
    std::vector<std::string> animations;
    for (int i = 1; i < argc; ++i)
    {
        std::string argument = argv[i];
        bool takesValue = argument == "--resources" || argument == "--node" || argument == "--animation";
        if (takesValue && i + 1 >= argc)
        {
            return usage();
        }
        if (argument == "--resources")
        {
            resources = argv[++i];
        }
        else if (argument == "--node")
        {
            nodes.push_back(argv[++i]);
        }
        else if (argument == "--animation")
        {
            animations.push_back(argv[++i]);
        }
        else if (layout.empty() && !argument.empty() && argument[0] != '-')
        {
            layout = argument;
        }
        else
        {
            return usage();
        }
    }
    if (layout.empty())
    {
        return usage();
    }
    cocos2d::FileUtils::getInstance()->setDefaultResourceRootPath(resources);
    std::vector<std::string> problems = cocos2d::LayoutValidator::validate(layout, nodes, animations);
    for (const std::string& problem : problems)
    {
        std::printf("%s\n", problem.c_str());
    }
    if (problems.empty())
    {
        std::printf("%s: sound\n", layout.c_str());
    }
    return problems.empty() ? 0 : 1;
}
