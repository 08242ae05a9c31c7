#pragma once

// The bridge between a cam object of the project model and the IEC
// declarations of the generated program: the cam's point table (four
// values x, y, v, a per point) and the type and initial-value texts of its
// cam table, segment-type array and tappet table, in the format chosen by
// the cam's compile type:
//   0 polynomial: ARRAY[0..n-1] OF HaldenMC_CamXyva, one point per entry;
//   1 one-dimensional: ARRAY[0..N-1] OF LREAL, N = arrayElement;
//   2 two-dimensional: ARRAY[0..N-1,0..1] OF LREAL.
// Static functions only; every text is empty for a null cam.
//
// The sampled formats (1 and 2) need the cam's fifth-degree sampling, which
// this build does not carry yet: their initial value is empty and the log
// says so ("Cam Interface Error"), as for a failed calculation.

#include "camstructure.h"

#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

class CalcSamplesPoint
{
public:
    // The number in fixed notation without trailing fraction zeros
    // ("1.500" -> "1.5", "2.0" -> "2"); empty for an empty or invalid text.
    static QString doubleValueRemoveZero(const QString& text);

    // The point table, four values per point; out is emptied first (left
    // alone for a null cam). Two Line segments meeting at a row get a second
    // copy of that row with the next row's velocity.
    static void getCamTableData(const std::shared_ptr<CamDataStructure>& cam, std::vector<double>& out);
    // Points of the point table; 0 for a null cam.
    static int getCamTableDataItemCount(const std::shared_ptr<CamDataStructure>& cam);

    static QString getCamTableDataType(const std::shared_ptr<CamDataStructure>& cam);
    static QString getCamTableDataValue(const std::shared_ptr<CamDataStructure>& cam);
    static QString getSegmentTypeDataType(const std::shared_ptr<CamDataStructure>& cam);
    static QString getSegmentTypeDataValue(const std::shared_ptr<CamDataStructure>& cam);
    static QString getTappetDataType(const std::shared_ptr<CamDataStructure>& cam);
    static QString getTappetDataValue(const std::shared_ptr<CamDataStructure>& cam);

    // The text of a number in initial values: 17 decimals, trimmed.
    static QString formatValue(double value);
};

} // namespace ZELStudio
