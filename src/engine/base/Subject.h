// Something that can be watched, and those who watch it. Main thread only.
#pragma once

#include <vector>

namespace engine {

class Subject;

/// Detaches itself when it is destroyed.
class Observer {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    virtual ~Observer();

    virtual void update() = 0;

private:
    friend class Subject;
    Subject* subject_ = nullptr;
};

class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// An observer watches one subject at a time; attached twice, it is told twice.
    void attach(Observer& observer);
    /// Removes the observer's first entry, if it has one.
    void detach(Observer& observer);
    /// Tells the observers in the order of attaching. They may attach and detach meanwhile.
    void notify();

protected:
    ~Subject();

private:
    std::vector<Observer*> observers_;
    int notifying_ = 0;
};

} // namespace engine
