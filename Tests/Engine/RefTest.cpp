/*
 * Checks when reference-counted cocos2d objects are destroyed: as a frame ends, as a node leaves
 * its parent, and as Vector copies drop their entries. Each object sets a bool owned by the test
 * from its destructor, so its end is seen without touching freed memory.
 */
#include "Support/EngineFixture.h"

using namespace cocos2d;

namespace {

class Tracked : public Ref
{
public:
    explicit Tracked(bool* destroyed) : _destroyed(destroyed) {}
    ~Tracked() override { *_destroyed = true; }
    bool* _destroyed;
};

class RefTest : public EngineFixture
{
};

TEST_F(RefTest, PoolFreesAnUnretainedObjectAtTheEndOfTheFrame)
{
    bool loose = false;
    bool kept = false;
    (new Tracked(&loose))->autorelease();
    Tracked* keptObject = new Tracked(&kept);
    keptObject->autorelease();
    // Raises the count to 2; the pool takes one back during step, and the last one is the test's
    // to release.
    keptObject->retain();
    EXPECT_FALSE(loose);
    step(1);
    EXPECT_TRUE(loose);
    EXPECT_FALSE(kept);
    EXPECT_EQ(keptObject->getReferenceCount(), 1u);
    keptObject->release();
    EXPECT_TRUE(kept);
}

TEST_F(RefTest, NodeAddedToTheSceneSurvivesThePoolAndGoesWithItsParent)
{
    bool destroyed = false;
    class Probe : public Node
    {
    public:
        bool* flag = nullptr;
        ~Probe() override { *flag = true; }
    };
    Probe* probe = new Probe();
    probe->flag = &destroyed;
    probe->autorelease();
    _scene->addChild(probe);
    step(2);
    EXPECT_FALSE(destroyed);
    probe->removeFromParent();
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, VectorHoldsOneReferencePerEntry)
{
    bool destroyed = false;
    Tracked* object = new Tracked(&destroyed);
    {
        Vector<Tracked*> list;
        list.pushBack(object);
        list.pushBack(object);
        Vector<Tracked*> copy = list;
        // One from new plus two per vector: 1 + 2 + 2 = 5. Erasing all occurrences from copy
        // leaves 3.
        EXPECT_EQ(object->getReferenceCount(), 5u);
        copy.eraseObject(object, true);
        EXPECT_EQ(object->getReferenceCount(), 3u);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_TRUE(destroyed);
}

} // namespace
