import QtQuick
import Tirvo.Look

// A heading, a paragraph or a list item of a web page.
Item {
    id: paragraph

    property int heading: 0
    property int indent: 0
    property bool centred: false

    width: parent ? parent.width : 0
    height: body.y + body.height + (indent > 0 ? 6 : 12)

    Label {
        objectName: "bullet"
        y: body.y
        width: Math.max(0, body.x - 16)
        color: Theme.quiet
        font.pixelSize: Theme.detail
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignRight
    }
    Label {
        id: body
        objectName: "body"
        x: Math.min(paragraph.indent, 5) * 56
        y: paragraph.heading > 0 ? 12 : 0
        width: paragraph.width - x
        font.pixelSize: paragraph.heading === 1 ? Theme.heading
                      : paragraph.heading === 2 || paragraph.heading === 3 ? Theme.body : Theme.detail
        elide: Text.ElideNone
        wrapMode: Text.Wrap
        horizontalAlignment: paragraph.centred ? Text.AlignHCenter : Text.AlignLeft
    }
}
