.pragma library

// Every item under `item` (at any depth) with the given objectName, in child order.
function collect(item, name) {
    let found = []
    for (let i = 0; i < item.children.length; ++i) {
        const child = item.children[i]
        if (child.objectName === name)
            found.push(child)
        found = found.concat(collect(child, name))
    }
    return found
}
