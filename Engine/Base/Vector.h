/*
 * Wraps std::vector for pointers to reference-counted objects: an element is retained on its way
 * in and released on its way out, so it lives at least as long as it is listed. Copying a list
 * retains every element again, while moving one hands the references over with the counts
 * unchanged. Removing takes the pointer out of the storage before releasing it, because a release
 * may run a destructor that looks at the list. T has to be a pointer type with retain and release,
 * and null must not be added, since both are called without a check.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace cocos2d {

// A list of engine objects that holds one reference to each element.
template <class T>
class Vector
{
public:
    typedef typename std::vector<T>::iterator iterator;
    typedef typename std::vector<T>::const_iterator const_iterator;
    typedef typename std::vector<T>::reverse_iterator reverse_iterator;
    typedef typename std::vector<T>::const_reverse_iterator const_reverse_iterator;

    Vector() {}
    explicit Vector(size_t capacity) { _data.reserve(capacity); }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // The references travel with the storage, so nothing is retained here and the emptied source
    // has nothing left to release.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other)
        {
            // The references are counted here because the assignment of _data below copies bare
            // pointers only.
            other.retainAll();
            clear();
            _data = other._data;
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        // Moving a list onto itself would otherwise clear it and lose the elements.
        if (this != &other)
        {
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    const_reverse_iterator rend() const { return _data.rend(); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    void reserve(size_t capacity) { _data.reserve(capacity); }
    size_t capacity() const { return _data.capacity(); }

    // Throws std::out_of_range for a bad index, unlike front and back, which simply need a
    // non-empty list.
    T at(size_t index) const { return _data.at(index); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    // The index of the object, or -1.
    ptrdiff_t getIndex(T object) const
    {
        const_iterator found = std::find(_data.begin(), _data.end(), object);
        return found == _data.end() ? -1 : found - _data.begin();
    }
    const std::vector<T>& data() const { return _data; }

    void pushBack(T object)
    {
        object->retain();
        _data.push_back(object);
    }
    void pushBack(const Vector<T>& other)
    {
        for (T object : other)
        {
            pushBack(object);
        }
    }
    // An index equal to size() appends.
    void insert(size_t index, T object)
    {
        object->retain();
        _data.insert(_data.begin() + static_cast<ptrdiff_t>(index), object);
    }
    void popBack()
    {
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    // Removes the first occurrence, or every one when removeAll is set.
    void eraseObject(T object, bool removeAll = false)
    {
        for (iterator it = _data.begin(); it != _data.end();)
        {
            if (*it == object)
            {
                // erase returns the element after the gap, so advancing as well would skip one.
                // Removing a from [a, b, a] leaves [b, a], or [b] with removeAll.
                it = _data.erase(it);
                object->release();
                if (!removeAll)
                {
                    return;
                }
            }
            else
            {
                ++it;
            }
        }
    }
    iterator erase(iterator position)
    {
        T object = *position;
        iterator next = _data.erase(position);
        object->release();
        return next;
    }
    iterator erase(size_t index) { return erase(_data.begin() + static_cast<ptrdiff_t>(index)); }
    void replace(size_t index, T object)
    {
        // Retain first: if the slot already holds this object, releasing it first could destroy it
        // before it is stored again.
        object->retain();
        _data[index]->release();
        _data[index] = object;
    }
    void clear()
    {
        // Swap first: releasing may destroy objects that look at this list.
        std::vector<T> old;
        old.swap(_data);
        for (T object : old)
        {
            object->release();
        }
    }

private:
    void retainAll() const
    {
        for (T object : _data)
        {
            object->retain();
        }
    }

    std::vector<T> _data;
};

} // namespace cocos2d
