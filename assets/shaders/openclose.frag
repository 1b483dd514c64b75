// An iris that opens or closes: the sprite shows through it, and a second texture covers the rest.
// u_texture2: a whole texture, stretched over the sprite.
// u_center: from (0, 0) at the sprite's bottom left to (1, 1).
// u_startRadius, u_endRadius: the iris's radius at the start and the end of the effect's time, in the same measure.
// u_algorithm: 0 a round iris; 1 a square one; 2 a pair of sliding doors.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform sampler2D u_texture2;
uniform int u_algorithm;
uniform vec2 u_center;
uniform float u_startRadius;
uniform float u_endRadius;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;

const float softness = 0.01;
const float rimWidth = 0.06;

float distanceFromCenter() {
    vec2 offset = abs(v_local - u_center);
    if (u_algorithm == 1)
        return max(offset.x, offset.y);
    return u_algorithm == 2 ? offset.x : length(offset);
}

void main() {
    float depth = mix(u_startRadius, u_endRadius, smoothstep(0.0, 1.0, v_progress)) - distanceFromCenter();
    vec4 cover = texture2D(u_texture2, vec2(v_local.x, 1.0 - v_local.y));
    vec4 color = texture2D(u_texture, v_texCoord);
    color.rgb *= mix(0.6, 1.0, smoothstep(0.0, rimWidth, depth)); // the cover's shadow
    gl_FragColor = mix(cover, color, smoothstep(0.0, softness, depth)) * v_color;
}
