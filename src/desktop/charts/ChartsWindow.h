#pragma once

#include "desktop/entry/PagePrinter.h"
#include "domain/dynamics/DynamicsCharts.h"
#include "domain/dynamics/YearComparison.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QPrinter;

// The charts' page as a widget, at the page's own size.
class ChartsView : public QWidget {
    Q_OBJECT
public:
    explicit ChartsView(QWidget* parent = nullptr);

    void setCharts(QString heading, std::vector<DynamicsChart> charts);
    const std::vector<DynamicsChart>& charts() const { return charts_; }
    const QString& heading() const { return heading_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString heading_;
    std::vector<DynamicsChart> charts_;
};

// "Диаграммы": the charts of a comparison (or of one year's totals) for the chosen level, printed
// on one landscape page or saved as doc/charts.png and doc/charts.pdf.
class ChartsWindow : public QDialog {
    Q_OBJECT
public:
    ChartsWindow(QString programFolder, QWidget* parent = nullptr);

    // Shows the charts of the comparison's level; the region's where it holds no such level.
    void showComparison(DynamicsComparison comparison, const DynamicsLevel& level);
    void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

    void print(QPrinter& printer) const;
    QString savePng() const;
    QString savePdf() const;

private:
    void showLevel(int index);

    QString programFolder_;
    PrinterChooser chooser_;
    DynamicsComparison comparison_;
    QList<DynamicsLevel> levels_;
    QComboBox* cbLevel_ = nullptr;
    ChartsView* view_ = nullptr;
};
