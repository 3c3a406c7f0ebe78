#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/time/Routine.h"

namespace ridgerun {

/// Named texts, stored together.
struct CloudObject {
    /// Empty for a field that it lacks.
    std::string get(std::string_view name) const;
    void set(std::string name, std::string value);

    std::string toJson() const;
    /// Takes the texts of a JSON object; anything else gives no fields.
    static CloudObject fromJson(std::string_view text);

    std::vector<std::pair<std::string, std::string>> fields;
};

/// The objects of one class that have one value in one field. All three are letters and digits.
struct CloudKey {
    std::string className;
    std::string field;
    std::string value;
};

struct CloudReply {
    /// The failures that a caller can do something about.
    enum class Failure {
        other,
        taken,     ///< A save found an object under its key already, and added nothing.
        setAside,  ///< The device's file was damaged, and was set aside for a new one.
    };

    std::string error{};                 ///< Empty on success; finding nothing is a success.
    Failure failure = Failure::other;    ///< Which, if there is an error.
    std::vector<CloudObject> objects{};  ///< What a search found, oldest first.
};

/// Where players' objects are kept for one another. A key takes one object, once: the first that is saved
/// under it is what anyone finds by it, whatever comes later. Run the routines on a behaviour; they never
/// answer in the frame that asks.
class CloudStore {
public:
    using Completion = Callback<const CloudReply&>;

    /// A search gives no more than this many, the first saved. A store keeps more than one under a key only
    /// if an older server has let them in.
    static constexpr std::size_t maxFound = 4;

    /// Unless `clients::replace` was given another: the product's server, or with no host a file on the
    /// device.
    static CloudStore& current();

    virtual ~CloudStore() = default;

    /// Whether other devices find what it keeps: false for the file on this device.
    virtual bool isShared() const = 0;

    Routine save(CloudKey key, CloudObject object, Completion done);
    Routine find(CloudKey key, Completion done);

private:
    // These get a sound key, and arguments that outlive them.
    virtual Routine write(const CloudKey& key, const CloudObject& object, CloudReply& reply) = 0;
    virtual Routine read(const CloudKey& key, CloudReply& reply) = 0;
};

}  // namespace ridgerun
