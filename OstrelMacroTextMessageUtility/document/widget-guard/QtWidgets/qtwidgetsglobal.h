// Every Qt Widgets header includes this one first: found here before Qt's own, it stops the
// document layer from building with a widget, however the widget's header is spelled.
#error "The document layer has no widgets: keep windows, views and delegates in ui/."
