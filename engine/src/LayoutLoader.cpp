/*
 * Builds node trees and timelines from JSON layout files read through FileUtils. createNode parses
 * the file and hands its root to build, which picks a creator by type name, applies the fields
 * common to all types and then does the same for the children. A layout that cannot be built is
 * noted as a miss and, unless strict mode is on, replaced by a LayoutPlaceholder so that the
 * caller still gets a node to work with. Creators, misses and the strict flag live in one shared
 * loader and go back to their defaults on reset.
 */
#include "engine/LayoutLoader.h"

#include <cjson/cJSON.h>

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// cJSON returns null for a null object or an absent key, and its type checks answer false for
// null, so callers need to test only the type.
const cJSON* item(const cJSON* object, const char* key) {
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

// On false a and b are left untouched, so they may be read only after a true result.
bool readPair(const cJSON* object, const char* key, float& a, float& b) {
    const cJSON* pair = item(object, key);
    if (!cJSON_IsArray(pair) || cJSON_GetArraySize(pair) != 2)
        return false;
    a = static_cast<float>(cJSON_GetArrayItem(pair, 0)->valuedouble);
    b = static_cast<float>(cJSON_GetArrayItem(pair, 1)->valuedouble);
    return true;
}

// Owns the parsed tree. Items found in it die with this object, so whatever outlives the call must
// be copied out. Copying the owner itself would delete the tree twice.
struct JsonDoc {
    cJSON* root = nullptr;
    explicit JsonDoc(const std::string& text) : root(cJSON_Parse(text.c_str())) {}
    ~JsonDoc() { cJSON_Delete(root); }
    JsonDoc(const JsonDoc&) = delete;
    JsonDoc& operator=(const JsonDoc&) = delete;
};

}  // namespace

LayoutPlaceholder* LayoutPlaceholder::create(const std::string& file) {
    return createRef<LayoutPlaceholder>(file);
}

bool LayoutPlaceholder::init(const std::string& file) {
    file_ = file;
    setContentSize(Size(1280, 720));
    return true;
}

// The search starts with the node itself and goes up to the root; a null node gives null.
LayoutPlaceholder* placeholderAbove(Node* node) {
    for (Node* n = node; n; n = n->getParent())
        if (auto* p = dynamic_cast<LayoutPlaceholder*>(n))
            return p;
    return nullptr;
}

LayoutLoader& LayoutLoader::instance() {
    static LayoutLoader loader;
    return loader;
}

LayoutLoader::LayoutLoader() {
    reset();
}

void LayoutLoader::reset() {
    strict_ = false;
    placeholders_.clear();
    misses_.clear();
    creators_.clear();
    // The type "node" has to be present, because build falls back to it for unknown type names.
    registerType("node", [](const cJSON*) { return Node::create(); });
    registerType("layer", [](const cJSON*) { return Layer::create(); });
    registerType("colorLayer", [](const cJSON*) { return LayerColor::create(); });
    registerBuiltinLayoutTypes(*this);
}

// The slash is handled first so that a dot in a folder name is not taken for the extension.
// "ui/v1.2/Main.csb" becomes "Main.csb", then "Main", then "layouts/Main.json". The folder is
// lost, so equal file names in different folders lead to the same layout.
std::string LayoutLoader::layoutPathFor(const std::string& file) {
    std::string base = file;
    if (auto slash = base.find_last_of('/'); slash != std::string::npos)
        base = base.substr(slash + 1);
    if (auto dot = base.find_last_of('.'); dot != std::string::npos)
        base = base.substr(0, dot);
    return "layouts/" + base + ".json";
}

// Runs after the creator, so a "size" given here overrides the one the creator set. An absent or
// wrongly typed field leaves the node's value as it was.
void LayoutLoader::applyCommon(Node* node, const cJSON* object) {
    float a, b;
    if (const cJSON* v = item(object, "name"); cJSON_IsString(v))
        node->setName(v->valuestring);
    if (const cJSON* v = item(object, "tag"); cJSON_IsNumber(v))
        node->setTag(v->valueint);
    if (readPair(object, "position", a, b))
        node->setPosition(a, b);
    if (readPair(object, "anchor", a, b))
        node->setAnchorPoint({a, b});
    if (readPair(object, "size", a, b))
        node->setContentSize({a, b});
    if (readPair(object, "scale", a, b))
        node->setScale(a, b);
    if (const cJSON* v = item(object, "rotation"); cJSON_IsNumber(v))
        node->setRotation(static_cast<float>(v->valuedouble));
    if (const cJSON* v = item(object, "visible"); cJSON_IsBool(v))
        node->setVisible(cJSON_IsTrue(v));
    if (const cJSON* v = item(object, "opacity"); cJSON_IsNumber(v))
        node->setOpacity(static_cast<unsigned char>(v->valueint));
    if (const cJSON* v = item(object, "color"); cJSON_IsArray(v) && cJSON_GetArraySize(v) == 3) {
        auto channel = [&](int i) { return static_cast<unsigned char>(cJSON_GetArrayItem(v, i)->valueint); };
        node->setColor({channel(0), channel(1), channel(2)});
    }
    if (const cJSON* v = item(object, "userData"); cJSON_IsString(v))
        node->setUserData(v->valuestring);
    if (const cJSON* props = item(object, "properties"); cJSON_IsObject(props)) {
        for (const cJSON* p = props->child; p; p = p->next)
            if (cJSON_IsString(p))
                node->setComponentProperty(p->string, p->valuestring);
    }
}

// Returns null for anything but an object, or when the creator gives no node; a parent then skips
// that child with everything under it.
Node* LayoutLoader::build(const cJSON* object) {
    if (!cJSON_IsObject(object))
        return nullptr;
    const cJSON* type = item(object, "type");
    const std::string typeName = cJSON_IsString(type) ? type->valuestring : "node";
    auto creator = creators_.find(typeName);
    if (creator == creators_.end()) {
        log("layout", "unknown node type \"%s\", made a plain node", typeName.c_str());
        creator = creators_.find("node");
    }
    Node* node = creator->second(object);
    if (!node)
        return nullptr;
    applyCommon(node, object);
    if (const cJSON* children = item(object, "children"); cJSON_IsArray(children)) {
        for (const cJSON* c = children->child; c; c = c->next) {
            Node* child = build(c);
            if (!child)
                continue;
            // The z is read from the child's object here, not in applyCommon, because it is needed
            // at the moment of adding. Children with equal z keep their order in the file.
            const cJSON* z = item(c, "z");
            node->addChild(child, cJSON_IsNumber(z) ? z->valueint : 0);
        }
    }
    return node;
}

// Each text is kept once, in the order of first appearance.
void LayoutLoader::noteMiss(std::string what) {
    if (std::find(misses_.begin(), misses_.end(), what) == misses_.end())
        misses_.push_back(std::move(what));
}

void LayoutLoader::noteMissingChild(const Node* root, std::string_view pathOrName, bool otherType) {
    const std::string& under = root->getName();
    noteMiss("child \"" + std::string(pathOrName) + "\" under \"" + under + "\"" +
             (otherType ? " has another type" : ""));
}

Node* LayoutLoader::createNode(const std::string& file) {
    const std::string text = FileUtils::instance().readText(layoutPathFor(file));
    JsonDoc doc(text);
    // A missing file reads as empty text and ends in the same null as a broken one; only text that
    // was there but did not build is logged below.
    Node* node = text.empty() ? nullptr : build(item(doc.root, "root"));
    if (node)
        return node;
    if (!text.empty())
        log("layout", "layout %s is not valid", file.c_str());
    // The miss is noted in strict mode too; only the placeholder is left out there.
    noteMiss("layout " + file);
    if (strict_)
        return nullptr;
    placeholders_.insert(file);
    return LayoutPlaceholder::create(file);
}

// Reads the same file as createNode, but its "timeline" member. Without one the caller gets a
// timeline of 0 frames marked lenient, and no miss is noted.
Timeline* LayoutLoader::createTimeline(const std::string& file) {
    const std::string text = FileUtils::instance().readText(layoutPathFor(file));
    JsonDoc doc(text);
    const cJSON* timeline = doc.root ? item(doc.root, "timeline") : nullptr;
    if (!cJSON_IsObject(timeline)) {
        Timeline* lenient = Timeline::create(0);
        lenient->setLenient(true);
        return lenient;
    }
    const cJSON* frames = item(timeline, "frames");
    Timeline* result = Timeline::create(cJSON_IsNumber(frames) ? frames->valueint : 0);
    if (const cJSON* anims = item(timeline, "animations"); cJSON_IsObject(anims)) {
        // An entry "walk": [0, 30] becomes addAnimation("walk", 0, 30); entries that are not
        // arrays of two are skipped.
        for (const cJSON* a = anims->child; a; a = a->next)
            if (cJSON_IsArray(a) && cJSON_GetArraySize(a) == 2)
                result->addAnimation(a->string, cJSON_GetArrayItem(a, 0)->valueint,
                                     cJSON_GetArrayItem(a, 1)->valueint);
    }
    if (const cJSON* events = item(timeline, "events"); cJSON_IsArray(events)) {
        for (const cJSON* e = events->child; e; e = e->next) {
            const cJSON* frame = item(e, "frame");
            const cJSON* name = item(e, "name");
            if (cJSON_IsNumber(frame) && cJSON_IsString(name))
                result->addFrameEvent(frame->valueint, name->valuestring);
        }
    }
    return result;
}

}  // namespace engine
