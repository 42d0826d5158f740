#pragma once

#include <string>

class CItem;

// What the player tells the story (CPlot): every item it is given or loses, and every place it
// enters, where the story may take over the visit. The travel tests stand in for the story.
class IPlayerStory
{
public:
    virtual void OnItemAdded(CItem* item) = 0;
    virtual void OnItemRemoved(CItem* item) = 0;
    // True when the story takes over the visit.
    virtual bool OnEnterLocation(const std::string& locationName) = 0;
    virtual void OnPlaceEnter(const std::string& placeName) = 0;

protected:
    ~IPlayerStory() = default;
};
