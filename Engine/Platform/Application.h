#pragma once

namespace cocos2d {

// The program's application object: the game derives its delegate from it.
// run() launches the delegate and then runs one frame per animation interval
// until the director has ended.
class Application
{
public:
    Application();
    virtual ~Application();

    static Application* getInstance();

    // Asks the view for the context attributes; called before launching.
    virtual void initGLContextAttrs();
    // Builds the game; a false result ends the run at once.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();

    // The launch half of run(): the context attributes, then the delegate's start-up.
    bool launch();
    // Returns 0 after a run ended by the director, 1 when launching failed.
    int run();
};

} // namespace cocos2d
